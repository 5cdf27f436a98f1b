// The game's beep: a short tone, queued after the one before.

let audio = null;
let nextBeep = 0;

export function beep() {
  // Browsers let a page sound only once the player has touched it; before that, nothing.
  if (!navigator.userActivation || !navigator.userActivation.hasBeenActive) return;
  try {
    audio = audio || new AudioContext();
    const start = Math.max(audio.currentTime, nextBeep);
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.frequency.value = 800;
    volume.gain.setValueAtTime(0.15, start);
    volume.gain.exponentialRampToValueAtTime(0.001, start + 0.12);
    tone.connect(volume).connect(audio.destination);
    tone.start(start);
    tone.stop(start + 0.12);
    nextBeep = start + 0.13;
  } catch (e) {
    // No sound then.
  }
}
