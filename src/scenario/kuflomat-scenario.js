// kuflomat-scenario FILE... under node: runs the runner's WebAssembly module in a worker thread
// whose stack holds as many nested boxes as the game lets wait (node's own main thread, with
// 984 KB, holds about 750). The module writes to the terminal itself and its exit code is the
// program's.
'use strict';
const path = require('path');
const { Worker } = require('worker_threads');

// Measured: 1.2 KB of node's stack a nested box (3000 boxes in a worker's default 4 MB), so 16 MB
// holds the game's 1000 boxes many times over, with room for a less optimised build.
const stackSizeMb = 16;

// The module writes to the terminal's descriptors itself, synchronously; node leaves a pipe
// non-blocking, where a write to a full pipe would fail and lose the rest of the output (a long
// line of a failed expectation fills 64 KB at once). Blocking, the write waits for the reader.
for (const stream of [process.stdout, process.stderr]) {
  if (stream._handle && typeof stream._handle.setBlocking === 'function')
    stream._handle.setBlocking(true);
}

const worker = new Worker(path.join(__dirname, 'kuflomat-scenario-module.js'), {
  argv: process.argv.slice(2),
  resourceLimits: { stackSizeMb },
});
worker.on('error', (error) => {
  console.error(`kuflomat-scenario: ${error && error.stack ? error.stack : error}`);
  process.exitCode = 2;
});
worker.on('exit', (code) => {
  if (process.exitCode === undefined)
    process.exitCode = code;
});
