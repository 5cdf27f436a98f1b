// The game laid out for a phone: on a screen the main window does not fit, the same windows and
// controls (names, order, bindings) are drawn in one column as wide as the screen, with targets a
// finger can hit, and the dialogs and boxes come up as sheets over the game (phone.css). The
// controls stand in the DOM in the column's order, so that a screen reader's swipes go down it as
// the eye does, and a screen turned back to a size the window fits gives the designed windows,
// in the design's order, again.

const body = document.body;

export const phoneLayout = () => body.classList.contains('phone');

// Each window's controls in the column as they read in the design: row by row (controls whose
// middles lie within each other's heights share a row, a price beside its beer's name), each row
// from the left. The design's own font size is kept for the phone's floor in phone.css.
function rows(list) {
  const result = [];
  for (const c of [...list].sort((x, y) => (x.top - y.top) || (x.left - y.left))) {
    const middle = (d) => d.top + (d.height || 0) / 2;
    const within = (d, e) => middle(d) >= e.top && middle(d) <= e.top + (e.height || 0);
    const row = result.at(-1);
    if (row && within(c, row[0]) && within(row[0], c)) row.push(c); else result.push([c]);
  }
  return result.map((row) => row.sort((x, y) => x.left - y.left));
}

// A row of more controls than this is one control a line: they would be too narrow to read.
const mostInRow = 3;

function prepare(win) {
  if (win.phoneReady || !win.built) return;
  const containers = new Map();
  for (const c of win.design.controls) {
    const key = c.parent && win.controls.has(c.parent) ? c.parent : '';
    if (!containers.has(key)) containers.set(key, []);
    containers.get(key).push(c);
  }
  for (const list of containers.values()) {
    let order = 0;
    for (const row of rows(list)) {
      for (const c of row) {
        const element = win.controls.get(c.name);
        if (!element) continue;
        element.style.order = String(order++);
        element.style.setProperty('--row', String(row.length > mostInRow ? 1 : row.length));
        if (element.style.fontSize) element.style.setProperty('--design-font', element.style.fontSize);
      }
    }
  }
  win.design.controls.forEach((c, i) => { const element = win.controls.get(c.name); if (element) element.designPlace = i; });
  win.phoneReady = true;
  followColumn(win, true);
  flowMemos(win, true);
  arrange(win, true);
}

// A control with what stands beside it in the DOM: a slider's ticks, a caption's reading.
const withSatellites = (element) => [element, element.ticks, element.reading].filter(Boolean);

// Each container's controls moved into the column's order on the phone, the design's otherwise;
// what else a container holds keeps its place among them. The focus stays where it was.
function arrange(win, phone) {
  const focused = document.activeElement;
  const place = phone ? (el) => Number(el.style.order) : (el) => el.designPlace;
  for (const container of [win.client, ...win.controls.values()]) {
    const controls = [...container.children].filter((el) => el.designPlace !== undefined);
    const sorted = [...controls].sort((a, b) => place(a) - place(b));
    if (sorted.every((el, i) => el === controls[i])) continue;
    const satellites = new Set(controls.flatMap((el) => withSatellites(el).slice(1)));
    const next = sorted.values();
    container.append(...[...container.children].flatMap((el) => (satellites.has(el) ? []
      : el.designPlace !== undefined ? withSatellites(next.next().value) : [el])));
  }
  if (focused && focused.isConnected && document.activeElement !== focused) focused.focus({ preventScroll: true });
}

// A text box's lines as the designed window breaks them, a line that ends with a space going on
// in the next: on the phone those run on to the column's width, and the lines that end a
// sentence or a paragraph still end there.
const flowed = (text) => text.replace(/ \n/g, ' ');

function flowMemos(win, on) {
  for (const memo of win.element.querySelectorAll('textarea.memo')) {
    if (memo.designText === undefined) continue;
    const text = on ? flowed(memo.designText) : memo.designText;
    if (memo.value !== text) memo.value = text;
  }
}

// Where a control stands in the column: its place in each container from the window's client
// area down, compared place by place.
function columnPlace(element) {
  const places = [];
  for (let el = element.closest('.control'); el && el.classList.contains('control'); el = el.parentElement.closest('.control')) places.unshift(Number(el.style.order || 0));
  return places;
}
const byPlace = (a, b) => {
  for (let i = 0; i < Math.min(a.place.length, b.place.length); ++i) if (a.place[i] !== b.place[i]) return a.place[i] - b.place[i];
  return a.place.length - b.place.length;
};

// Tab goes down the column as it is drawn, row by row, on the phone; on a screen the window fits,
// in the design's own order again. Controls the design's order leaves out stay out.
function followColumn(win, on) {
  const focusables = [...win.element.querySelectorAll('.client [tabindex]')].filter((el) => el.tabIndex > 0 || el.dataset.designTab);
  for (const el of focusables) if (!el.dataset.designTab) el.dataset.designTab = String(el.tabIndex);
  if (!on) { for (const el of focusables) el.tabIndex = Number(el.dataset.designTab); return; }
  focusables.map((el) => ({ el, place: columnPlace(el) })).sort(byPlace).forEach(({ el }, i) => { el.tabIndex = i + 1; });
}

// Called with each window made or shown, and whenever the screen's size changes.
export function preparePhone(win) {
  if (phoneLayout()) prepare(win);
}

export function setPhoneLayout(on, windows) {
  if (on === phoneLayout()) return;
  body.classList.toggle('phone', on);
  for (const win of windows) {
    if (win.phoneReady) {
      followColumn(win, on);
      flowMemos(win, on);
      arrange(win, on);
    } else if (on) prepare(win);
  }
}
