// The page side of the browser edition: draws the windows from their designs, shows the state the
// module sends, and queues what the player does. It never calls into the module; the module takes
// the queued events from its own loop (page.wait, page.takeEvent).
'use strict';

(() => {
  const Kind = {};  // the module's event kinds, sent with the layout
  const fontFamilies = {
    'MS Sans Serif': "'Kuflomat Sans', 'Liberation Sans', sans-serif",
    'Times New Roman': "'Kuflomat Serif', 'Liberation Serif', serif",
    Impact: "'Kuflomat Display', 'PT Sans Narrow', sans-serif",
  };
  const iconNames = ['info', 'warning', 'stop'];

  // ?tempo=N divides every timer interval by N. For tests only.
  const tempo = (() => {
    const value = Number(new URLSearchParams(location.search).get('tempo'));
    return Number.isFinite(value) && value > 0 ? value : 1;
  })();

  const decimalSeparator = (() => {
    try {
      const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
      return part ? part.value : '.';
    } catch (e) {
      return '.';
    }
  })();

  // ---- The queue of page events and the module's one wait.

  const queue = [];
  const queuedFor = new Map();  // control key -> events queued for it and not yet taken
  let current = null;
  let resumeModule = null;
  let waitSerial = 0;

  const key = (win, name) => `${win}.${name}`;

  function post(kind, win, name, value) {
    queue.push({ kind, win, name, value: value === undefined ? '' : String(value) });
    const k = key(win, name);
    queuedFor.set(k, (queuedFor.get(k) || 0) + 1);
    wake();
  }

  function wake() {
    if (resumeModule) {
      const resume = resumeModule;
      resumeModule = null;
      resume();
    }
  }

  // A dedicated worker's timer wakes the module: unlike the page's own timers it is not slowed
  // down while the tab is hidden, and the game must not slow down either.
  const timerWorker = (() => {
    const code = 'let t = 0; onmessage = (e) => { clearTimeout(t); const [serial, ms] = e.data;' +
      ' t = setTimeout(() => postMessage(serial), ms); };';
    try {
      const worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
      worker.onmessage = (e) => { if (e.data === waitSerial) wake(); };
      return (ms) => worker.postMessage([waitSerial, ms]);
    } catch (e) {
      return (ms) => { const serial = waitSerial; setTimeout(() => { if (serial === waitSerial) wake(); }, ms); };
    }
  })();

  // A task (not a microtask), so that the page draws and takes input before the module goes on.
  const yieldChannel = new MessageChannel();
  yieldChannel.port1.onmessage = () => wake();

  let running = false;

  const page = {
    tempo,
    decimalSeparator,
    wait(timeoutMs) {
      if (!running) {
        // The module's loop waits for the first time: the game is drawn and its timers count.
        running = true;
        performance.mark('kuflomat-ticking');
      }
      return new Promise((resolve) => {
        ++waitSerial;
        resumeModule = resolve;
        if (timeoutMs === 0) yieldChannel.port2.postMessage(0);
        else if (queue.length) wake();
        else if (timeoutMs > 0) timerWorker(timeoutMs);
      });
    },
    takeEvent() {
      current = queue.shift() || null;
      if (!current) return 0;
      const k = key(current.win, current.name);
      queuedFor.set(k, queuedFor.get(k) - 1);
      return current.kind;
    },
    eventField(i) {
      return [current.win, current.name, current.value][i];
    },
    start(layoutJson) {
      const layout = JSON.parse(layoutJson);
      Object.assign(Kind, layout.events);
      hintDelayMs = layout.hintDelayMs;
      buildWindows(layout);
      // Drawn: the fonts in and the texts fitted, the photograph decoded, the next frame painted.
      const photo = document.querySelector('[data-window="MainForm"] img:not([data-src])');
      Promise.all([mainWindow && fitTexts(mainWindow), document.fonts.ready, photo ? photo.decode().catch(() => {}) : null])
        .then(() => requestAnimationFrame(() => performance.mark('kuflomat-drawn')));
    },
    showState(json) { showState(JSON.parse(json)); },
    addBox,
    removeBox(id) { const box = boxes.get(id); if (box) { box.remove(); boxes.delete(id); } },
    lockInput,
    beep,
    openUrl(url) { window.open(url, '_blank', 'noopener'); },
    gameEnded,
    // Queues an event as the page's own controls do (for the benchmark).
    queueEvent: post,
  };

  // ---- Windows from their designs.

  const desktop = document.getElementById('desktop');
  const windows = new Map();   // name -> { element, client, controls: Map, design }
  let mainWindow = null;
  let shownDialog = null;
  let topZ = 10;

  function applyFont(element, font) {
    if (!font) return;
    if (font.family) element.style.fontFamily = fontFamilies[font.family] || font.family;
    if (font.size) element.style.fontSize = `${font.size}px`;
    element.style.fontWeight = font.bold || font.family === 'Impact' ? 'bold' : 'normal';
    element.style.textDecoration = font.underline ? 'underline' : 'none';
    if (font.colour) element.style.color = font.colour;
  }

  function place(element, c) {
    element.style.left = `${c.left}px`;
    element.style.top = `${c.top}px`;
    if (c.width !== undefined && !c.autoSize) element.style.width = `${c.width}px`;
    if (c.height !== undefined) element.style.height = `${c.height}px`;
  }

  function makeControl(win, c) {
    let element;
    switch (c.kind) {
      case 'label':
        element = document.createElement('span');
        element.className = c.wordWrap ? 'label wrap' : 'label';
        element.textContent = c.text || '';
        if (c.onClick) {
          element.classList.add('link');
          element.addEventListener('click', () => post(Kind.Click, win.name, c.name));
        }
        break;
      case 'edit':
        element = document.createElement('input');
        element.type = 'text';
        element.className = 'edit';
        element.value = c.text || '';
        element.spellcheck = false;
        element.autocomplete = 'off';
        element.addEventListener('input', () => post(Kind.Text, win.name, c.name, element.value));
        break;
      case 'button':
        element = document.createElement('button');
        element.type = 'button';
        element.className = 'button';
        element.textContent = c.text || '';
        element.addEventListener('click', () => post(Kind.Click, win.name, c.name));
        // A button that is nobody's default ignores Enter even with the focus.
        if (c.enter === 'never') element.addEventListener('keydown', (e) => { if (e.key === 'Enter') e.preventDefault(); });
        break;
      case 'checkbox': {
        element = document.createElement('label');
        element.className = 'checkbox';
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.checked = !!c.checked;
        box.addEventListener('change', () => post(Kind.Check, win.name, c.name, box.checked ? 1 : 0));
        const caption = document.createElement('span');
        caption.className = 'text';
        caption.textContent = c.text || '';
        element.append(box, caption);
        element.input = box;
        element.text = caption;
        break;
      }
      case 'track': {
        element = document.createElement('input');
        element.type = 'range';
        element.className = 'track';
        element.min = c.min ?? 1;
        element.max = c.max ?? 10;
        element.step = 1;
        element.value = c.value ?? c.min ?? 1;
        // A tick mark at every position.
        const ticks = document.createElement('datalist');
        ticks.id = `${win.name}-${c.name}-ticks`;
        for (let i = Number(element.min); i <= Number(element.max); ++i) ticks.append(new Option('', String(i)));
        element.setAttribute('list', ticks.id);
        element.ticks = ticks;
        element.addEventListener('input', () => post(Kind.Slide, win.name, c.name, element.value));
        element.addEventListener('keydown', (e) => {
          // The page keys move by two.
          const page = c.pageStep || 1;
          const step = e.key === 'PageUp' ? -page : e.key === 'PageDown' ? page : 0;
          if (!step) return;
          e.preventDefault();
          element.value = Math.min(element.max, Math.max(element.min, Number(element.value) + step));
          post(Kind.Slide, win.name, c.name, element.value);
        });
        break;
      }
      case 'gauge':
        element = document.createElement('div');
        element.className = 'gauge';
        element.innerHTML = '<div class="fill"></div><span class="percent"></span><span class="percent inverse"></span>';
        setGauge(element, c.value ?? 0);
        break;
      case 'image':
        element = document.createElement('img');
        element.className = 'picture';
        element.alt = '';
        element.draggable = false;
        if (c.lazy) element.dataset.src = c.picture;
        else element.src = c.picture;
        break;
      case 'memo':
        element = document.createElement('textarea');
        element.className = 'memo';
        element.readOnly = true;
        element.value = c.text || '';
        break;
      case 'panel':
        element = document.createElement('div');
        element.className = c.highlight ? 'panel header' : 'panel';
        break;
      case 'groupbox': {
        // A frame with its caption on the top edge; its children are placed from its corner.
        element = document.createElement('div');
        element.className = 'groupbox';
        const caption = document.createElement('span');
        caption.className = 'groupcaption';
        caption.textContent = c.text || '';
        element.append(caption);
        break;
      }
      case 'bevel':
        element = document.createElement('div');
        element.className = `bevel ${c.edge || 'top'}`;
        break;
      default:
        element = document.createElement('div');
    }
    element.dataset.name = c.name;
    element.classList.add('control');
    place(element, c);
    applyFont(element, c.font);
    if (c.enabled === false) setEnabled(element, false);
    if (c.visible === false) element.hidden = true;
    if (c.cursor) element.style.cursor = c.cursor;
    if (c.hint) addHint(element, c.hint);
    return element;
  }

  // A hint shows after the mouse has rested on its control for the application's hint delay.
  let hintDelayMs = 0;  // the application's, sent with the layout
  const hintBox = document.createElement('div');
  hintBox.className = 'hint';
  hintBox.hidden = true;
  document.body.append(hintBox);

  function addHint(element, text) {
    let timer = 0;
    let at = [0, 0];
    const hide = () => { clearTimeout(timer); hintBox.hidden = true; };
    element.addEventListener('mousemove', (e) => {
      at = [e.clientX, e.clientY];
      if (!hintBox.hidden) return;
      clearTimeout(timer);
      timer = setTimeout(() => {
        hintBox.textContent = text;
        hintBox.style.left = `${at[0] + window.scrollX + 2}px`;
        hintBox.style.top = `${at[1] + window.scrollY + 20}px`;
        hintBox.hidden = false;
      }, hintDelayMs);
    });
    element.addEventListener('mouseleave', hide);
    element.addEventListener('mousedown', hide);
  }

  function makeMenu(win, menus) {
    const bar = document.createElement('div');
    bar.className = 'menubar';
    let open = null;
    const close = () => { if (open) { open.classList.remove('open'); open = null; } };
    for (const menu of menus) {
      const head = document.createElement('div');
      head.className = 'menu';
      const title = document.createElement('button');
      title.type = 'button';
      title.className = 'menutitle';
      title.dataset.name = menu.name;
      title.textContent = menu.text;
      title.tabIndex = -1;  // the menu is reached by the mouse, not by Tab
      const list = document.createElement('div');
      list.className = 'menulist';
      for (const item of menu.items) {
        if (item.separator) {
          const line = document.createElement('hr');
          line.dataset.name = item.name;
          list.append(line);
          continue;
        }
        const entry = document.createElement('button');
        entry.type = 'button';
        entry.className = 'menuitem';
        entry.dataset.name = item.name;
        entry.textContent = item.text;
        entry.tabIndex = -1;
        entry.addEventListener('click', () => { close(); post(Kind.Click, win.name, item.name); });
        list.append(entry);
      }
      title.addEventListener('click', () => {
        const wasOpen = open === head;
        close();
        if (!wasOpen) { head.classList.add('open'); open = head; }
      });
      title.addEventListener('mouseenter', () => { if (open && open !== head) { close(); head.classList.add('open'); open = head; } });
      head.append(title, list);
      bar.append(head);
    }
    document.addEventListener('mousedown', (e) => { if (open && !open.contains(e.target)) close(); });
    document.addEventListener('keydown', (e) => { if (e.key === 'Escape' && open) { close(); e.stopPropagation(); } }, true);
    return bar;
  }

  function buildWindow(design) {
    const element = document.createElement('section');
    element.className = design.main ? 'window main' : 'window dialog';
    element.dataset.window = design.name;
    element.hidden = true;
    element.setAttribute('role', design.main ? 'application' : 'dialog');
    element.setAttribute('aria-label', design.caption);

    const titleBar = document.createElement('div');
    titleBar.className = 'titlebar';
    const icon = document.createElement('img');
    icon.className = 'titleicon';
    icon.src = 'favicon.svg';
    icon.alt = '';
    const caption = document.createElement('span');
    caption.className = 'caption';
    caption.textContent = design.caption;
    titleBar.append(icon, caption);
    if (design.closeBox !== false) {
      const closeBox = document.createElement('button');
      closeBox.type = 'button';
      closeBox.className = 'closebox';
      closeBox.setAttribute('aria-label', 'Zamknij');
      closeBox.tabIndex = -1;
      closeBox.addEventListener('click', () => post(Kind.Close, design.name, ''));
      titleBar.append(closeBox);
    }
    element.append(titleBar);

    const win = { name: design.name, element, design, controls: new Map() };
    if (design.menu) element.append(makeMenu(win, design.menu));

    const client = document.createElement('div');
    client.className = 'client';
    client.style.width = `${design.width}px`;
    client.style.height = `${design.height}px`;
    applyFont(client, design.font);
    element.append(client);
    win.client = client;

    for (const c of design.controls) {
      const control = makeControl(win, c);
      const parent = c.parent ? win.controls.get(c.parent) : client;
      (parent || client).append(control);
      if (control.ticks) (parent || client).append(control.ticks);
      win.controls.set(c.name, control);
    }
    // The design's tab order; a window without one takes its controls in the order they were made.
    const focusables = [...win.controls.values()].map((control) => control.input || control)
      .filter((el) => el.matches('input, button, textarea'));
    const order = design.tabOrder && design.tabOrder.length ? design.tabOrder
      : focusables.map((el) => el.closest('[data-name]').dataset.name);
    for (const el of focusables) el.tabIndex = -1;
    order.forEach((name, i) => {
      const control = win.controls.get(name);
      if (control) (control.input || control).tabIndex = i + 1;
    });
    element.tabIndex = -1;
    element.addEventListener('keydown', (e) => {
      if (e.key === 'Tab') {
        // Tab goes round the window's own controls, in the design's order.
        const order = tabCycle(element);
        const at = order.indexOf(document.activeElement);
        if (order.length && (e.shiftKey ? at <= 0 : at === order.length - 1)) {
          e.preventDefault();
          order[e.shiftKey ? order.length - 1 : 0].focus();
        }
        return;
      }
      if (design.main) return;
      if (e.key === 'Escape') {
        e.preventDefault();
        post(Kind.Close, design.name, '');
      } else if (e.key === 'Enter' && design.defaultButton && !(e.target instanceof HTMLButtonElement)) {
        e.preventDefault();
        post(Kind.Click, design.name, design.defaultButton);
      }
    });
    makeDraggable(element, titleBar);
    element.addEventListener('mousedown', () => { if (!design.main) element.style.zIndex = ++topZ; });
    desktop.append(element);
    windows.set(design.name, win);
    if (design.main) mainWindow = win;
  }

  // The controls Tab reaches in a window, in order: enabled, shown, in the design's tab order.
  function tabCycle(element) {
    return [...element.querySelectorAll('[tabindex]')]
      .filter((el) => el.tabIndex > 0 && !el.disabled && el.offsetParent)
      .sort((a, b) => a.tabIndex - b.tabIndex);
  }

  function buildWindows(layout) {
    for (const design of layout.windows) buildWindow(design);
    if (mainWindow) {
      mainWindow.element.hidden = false;
      centre(mainWindow.element);
    }
    document.body.classList.add('started');
  }

  function centre(element) {
    const left = Math.max(0, (window.innerWidth - element.offsetWidth) / 2);
    const top = Math.max(0, (window.innerHeight - element.offsetHeight) / 2);
    element.style.left = `${Math.round(left + window.scrollX)}px`;
    element.style.top = `${Math.round(top + window.scrollY)}px`;
  }

  function makeDraggable(element, handle) {
    handle.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || e.target.closest('button')) return;
      const startX = e.clientX - element.offsetLeft;
      const startY = e.clientY - element.offsetTop;
      handle.setPointerCapture(e.pointerId);
      const move = (m) => {
        element.style.left = `${Math.max(-element.offsetWidth + 40, m.clientX - startX)}px`;
        element.style.top = `${Math.max(0, m.clientY - startY)}px`;
      };
      const up = () => { handle.removeEventListener('pointermove', move); handle.removeEventListener('pointerup', up); };
      handle.addEventListener('pointermove', move);
      handle.addEventListener('pointerup', up);
    });
  }

  function setEnabled(element, enabled) {
    const target = element.input || element;
    if (enabled) { element.removeAttribute('disabled'); target.disabled = false; } else { element.setAttribute('disabled', ''); target.disabled = true; }
  }

  function setGauge(element, value) {
    element.dataset.value = value;
    element.querySelector('.fill').style.width = `${value}%`;
    for (const text of element.querySelectorAll('.percent')) text.textContent = `${value}%`;
    element.querySelector('.inverse').style.clipPath = `inset(0 ${100 - value}% 0 0)`;
  }

  // ---- Texts as wide as designed.

  // The free faces are a few per cent wider or narrower than the ones the windows were designed
  // in, so a text could run under the button beside it. Each label is stretched horizontally to
  // its designed width, and a check box's text narrowed to fit its box, from the left edge, so the
  // control keeps its place; the faces have no widths of their own to choose from. A label far
  // from its designed width (no width, or a box drawn much wider than its text) keeps its own.
  const fitRange = [0.8, 1.25];

  // Fits each text of a window once, those shown measured in one pass with their faces loaded;
  // resolves when done. A text hidden meanwhile (its window closed first) is fitted when next shown.
  function fitTexts(win) {
    const targets = win.design.controls
      .filter((c) => c.text && ((c.kind === 'label' && !c.wordWrap && c.width > 0) || c.kind === 'checkbox'))
      .map((c) => ({ design: c, element: win.controls.get(c.name) }))
      .filter(({ element }) => element && !element.fitted && !element.hidden);
    if (!targets.length) return Promise.resolve();
    for (const { element } of targets) element.fitted = true;
    const faces = new Set(targets.map(({ element }) => {
      const style = getComputedStyle(element);
      return `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    }));
    const measure = () => {
      const drawn = targets.filter(({ element }) => element.getClientRects().length > 0);
      for (const { element } of targets) element.fitted = drawn.some((t) => t.element === element);
      stretchTexts(drawn);
    };
    if ([...faces].every((face) => document.fonts.check(face))) {
      measure();
      return Promise.resolve();
    }
    return Promise.all([...faces].map((face) => document.fonts.load(face))).catch(() => {}).then(measure);
  }

  function stretchTexts(targets) {
    // The texts they were designed with, whatever the game shows now; then every width at once.
    const shown = targets.map(({ design, element }) => {
      const text = element.text || element;
      const now = text.textContent;
      if (now !== design.text) text.textContent = design.text;
      return now;
    });
    const scales = targets.map(({ design, element }) => {
      if (element.text) {
        const room = element.getBoundingClientRect().right - element.text.getBoundingClientRect().left;
        const natural = element.text.getBoundingClientRect().width;
        return natural > room && room > 0 ? room / natural : 1;
      }
      const natural = element.getBoundingClientRect().width;
      const scale = natural > 0 ? design.width / natural : 1;
      return Math.abs(natural - design.width) <= 1 || scale < fitRange[0] || scale > fitRange[1] ? 1 : scale;
    });
    targets.forEach(({ element }, i) => {
      const text = element.text || element;
      if (text.textContent !== shown[i]) text.textContent = shown[i];
      text.style.transform = scales[i] === 1 ? '' : `scaleX(${scales[i].toFixed(4)})`;
    });
  }

  // ---- The state the module sends.

  function showState(state) {
    for (const [name, win] of windows) {
      const shown = !!(state.shown[name] && state.shown[name].on);
      if (shown === !win.element.hidden) continue;
      if (shown) openWindow(win); else closeWindow(win);
    }
    for (const [name, controls] of Object.entries(state)) {
      const win = windows.get(name);
      if (!win || name === 'shown') continue;
      for (const [controlName, props] of Object.entries(controls)) {
        const element = win.controls.get(controlName);
        if (element) applyProps(win, controlName, element, props);
      }
    }
  }

  function applyProps(win, name, element, props) {
    // A control with the player's own changes still queued shows them, not the older state.
    const busy = (queuedFor.get(key(win.name, name)) || 0) > 0;
    if ('text' in props && !busy) {
      const target = element.text || element;
      if (element instanceof HTMLInputElement) { if (element.value !== props.text) element.value = props.text; } else if (target.textContent !== props.text) target.textContent = props.text;
    }
    if ('value' in props) {
      if (element.classList.contains('gauge')) { if (Number(element.dataset.value) !== props.value) setGauge(element, props.value); } else if (!busy && Number(element.value) !== props.value) element.value = props.value;
    }
    if ('checked' in props && !busy && element.input.checked !== props.checked) element.input.checked = props.checked;
    if ('enabled' in props && element.hasAttribute('disabled') === props.enabled) setEnabled(element, props.enabled);
    if ('visible' in props && element.hidden === props.visible) {
      element.hidden = !props.visible;
      if (props.visible && element.dataset.src) { element.src = element.dataset.src; delete element.dataset.src; }
      if (props.visible && !win.element.hidden) fitTexts(win);
    }
  }

  function openWindow(win) {
    win.element.hidden = false;
    if (win === mainWindow) return;
    for (const img of win.element.querySelectorAll('img[data-src]:not([hidden])')) { img.src = img.dataset.src; delete img.dataset.src; }
    shownDialog = win;
    mainWindow.element.inert = true;
    mainWindow.element.classList.add('blocked');
    win.element.style.zIndex = ++topZ;
    fitTexts(win);
    centre(win.element);
    const first = tabCycle(win.element)[0];
    for (const memo of win.element.querySelectorAll('textarea')) { memo.scrollTop = 0; memo.setSelectionRange(0, 0); }
    (first || win.element).focus({ preventScroll: true });
  }

  function closeWindow(win) {
    win.element.hidden = true;
    if (win === shownDialog) {
      shownDialog = null;
      mainWindow.element.inert = false;
      mainWindow.element.classList.remove('blocked');
    }
  }

  // ---- Message boxes: any number, never blocking the page.

  const boxLayer = document.getElementById('boxes');
  const boxes = new Map();
  let cascade = 0;

  function addBox(id, text, caption, icon) {
    const box = document.createElement('section');
    box.className = 'window box';
    box.dataset.box = String(id);
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-label', caption);
    box.innerHTML = '<div class="titlebar"><span class="caption" data-caption></span>' +
      '<button type="button" class="closebox" tabindex="-1" aria-label="Zamknij"></button></div>' +
      '<div class="boxbody"><span class="boxicon"></span><div class="boxtext" data-text></div></div>' +
      '<div class="boxbuttons"><button type="button" class="button" data-name="OK">OK</button></div>';
    box.querySelector('[data-caption]').textContent = caption;
    box.querySelector('[data-text]').textContent = text;
    box.querySelector('.boxicon').classList.add(iconNames[icon] || 'info');
    box.dataset.icon = iconNames[icon] || 'info';
    const close = () => {
      if (!boxes.has(id)) return;
      box.remove();
      boxes.delete(id);
      post(Kind.BoxClosed, '', id);
    };
    box.querySelector('[data-name="OK"]').addEventListener('click', close);
    box.querySelector('.closebox').addEventListener('click', close);
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' || (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement))) { e.preventDefault(); close(); }
    });
    box.addEventListener('mousedown', () => { box.style.zIndex = ++topZ; });
    box.style.zIndex = ++topZ;
    boxLayer.append(box);
    // Cascade from the centre of the screen, a step down and right for each further box.
    const step = 22 * (cascade++ % 12);
    const left = Math.max(0, (window.innerWidth - box.offsetWidth) / 2 + step);
    const top = Math.max(0, (window.innerHeight - box.offsetHeight) / 2 - 60 + step);
    box.style.left = `${Math.round(left + window.scrollX)}px`;
    box.style.top = `${Math.round(top + window.scrollY)}px`;
    makeDraggable(box, box.querySelector('.titlebar'));
    boxes.set(id, box);
    if (boxes.size === 1) cascade = 1;
    box.querySelector('[data-name="OK"]').focus({ preventScroll: true });
  }

  // At the nesting limit only the newest box takes input.
  function lockInput(id) {
    desktop.inert = !!id;
    for (const [boxId, box] of boxes) box.inert = !!id && boxId !== id;
  }

  // ---- Sound, and the end.

  let audio = null;
  let nextBeep = 0;
  function beep() {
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

  function gameEnded() {
    desktop.hidden = true;
    boxLayer.hidden = true;
    document.getElementById('ended').hidden = false;
    document.body.classList.add('ended');
  }

  window.kuflomatPage = page;
  const failed = (error) => {
    document.getElementById('failed').hidden = false;
    console.error(error);
  };
  createKuflomat({ page, printErr: (text) => console.error(text), onAbort: failed }).catch(failed);
})();
