// The windows on the page, and which of them takes the player's input: read by every part that
// opens, closes or focuses a window.

export const desk = {
  element: document.getElementById('desktop'),
  windows: new Map(),  // name -> { name, element, client, controls: Map, design, readings, menu }
  main: null,          // the main window
  dialog: null,        // the shown dialog, which blocks the main window
};

let topZ = 10;
// The next stacking level: a window or box opened or clicked comes in front of all the others.
export const raise = () => ++topZ;
