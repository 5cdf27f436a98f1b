// kuflomat-scenario FILE... under node: runs the runner's WebAssembly module in a worker thread
// whose stack holds as many nested boxes as the game lets wait (node's own main thread, with
// 984 KB, holds about 750). The module writes to the terminal itself and its exit code is the
// program's.
'use strict';
const fs = require('fs');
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

// The arguments as the bytes they were given: node decodes process.argv as UTF-8, so a file name
// that is not UTF-8 would come out as another. On Linux the bytes are in /proc/self/cmdline, the
// program's arguments last; elsewhere the UTF-8 of process.argv serves.
function byteArguments() {
  const args = process.argv.slice(2);
  try {
    const all = fs.readFileSync('/proc/self/cmdline');
    const words = [];
    for (let start = 0; start < all.length;) {
      const end = all.indexOf(0, start);
      words.push(all.subarray(start, end < 0 ? all.length : end));
      start = end < 0 ? all.length : end + 1;
    }
    const given = words.slice(words.length - args.length);
    if (given.length === args.length && given.every((bytes, i) => bytes.toString('utf8') === args[i]))
      return given;
  } catch (error) {
    // no /proc: the UTF-8 of the decoded arguments
  }
  return args.map((arg) => Buffer.from(arg, 'utf8'));
}

const worker = new Worker(path.join(__dirname, 'kuflomat-scenario-module.js'), {
  argv: process.argv.slice(2),
  workerData: { byteArguments: byteArguments() },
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
