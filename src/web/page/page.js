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
  // What a screen reader says for each icon, before the box's text.
  const iconWords = { info: 'Informacja', warning: 'Ostrzeżenie', stop: 'Błąd' };

  // ?tempo=N divides every timer interval by N. For tests only; the address is anyone's to type,
  // so only a plain decimal number counts, and it is held between a hundredth (the longest timer,
  // 40 s, then waits 4000 s, well inside what a browser's timer takes) and a thousand (a day every
  // 4 ms, which leaves the page time to draw and the rival's timer its turn).
  const tempoRange = [0.01, 1000];
  const tempo = (() => {
    const text = new URLSearchParams(location.search).get('tempo');
    if (!text || !/^[0-9]{1,9}(\.[0-9]{1,9})?$/.test(text)) return 1;
    return Math.min(tempoRange[1], Math.max(tempoRange[0], Number(text)));
  })();

  // The separator of the visitor's own languages, not of the browser's default number format: a
  // browser in English on a Polish visitor's machine still gets the comma the help promises.
  // Asked for once, when the module starts (see the timer worker below for why not sooner).
  const decimalSeparator = () => {
    const wanted = [...(navigator.languages || []), navigator.language].filter(Boolean);
    for (const locales of [wanted, undefined]) {
      try {
        const part = new Intl.NumberFormat(locales).formatToParts(1.5).find((p) => p.type === 'decimal');
        if (part) return part.value;
      } catch (e) {
        // A language tag Intl does not take: the browser's default then.
      }
    }
    return '.';
  };

  // ---- The queue of page events and the module's one wait.

  const queue = [];
  const queuedFor = new Map();  // control key -> events queued for it and not yet taken
  let current = null;
  let resumeModule = null;
  let waitSerial = 0;

  const key = (win, name) => `${win}.${name}`;

  // A lone surrogate (half of a pair, pasted or typed) cannot be UTF-8: it reaches the game as
  // U+FFFD, as on the desktop, not as whatever the module's conversion would make of it.
  const wellFormed = (text) => (text.toWellFormed ? text.toWellFormed()
    : text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD'));

  function post(kind, win, name, value) {
    queue.push({ kind, win, name, value: value === undefined ? '' : wellFormed(String(value)) });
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
    // Its first act: a number format for the visitor's languages. The browser's number data is
    // loaded once for all its threads, and loading it takes long on a slow machine: done here, in
    // parallel, it is ready when the module asks the page for its separator.
    const code = 'try { new Intl.NumberFormat(navigator.languages).formatToParts(1.5); } catch (e) {}' +
      ' let t = 0; onmessage = (e) => { clearTimeout(t); const [serial, ms] = e.data;' +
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
    get decimalSeparator() { return decimalSeparator(); },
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
    removeBox(id) { dropBox(id); },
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

  // ---- Controls: one builder for each kind of control in the designs.

  // What a screen reader reads for a control, from the same table as the desktop's: its name, a
  // description, and for a caption the game changes, the words read around it.
  const spokenName = (c) => (c.accessible && c.accessible.name) || '';

  function buildLabel(win, c) {
    const element = document.createElement('span');
    element.className = c.wordWrap ? 'label wrap' : 'label';
    element.textContent = c.text || '';
    if (c.onClick) {
      // An address: a link that Tab reaches and Enter follows.
      element.classList.add('link');
      element.setAttribute('role', 'link');
      element.addEventListener('click', () => post(Kind.Click, win.name, c.name));
      element.addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); post(Kind.Click, win.name, c.name); } });
      element.focusable = true;
    }
    return element;
  }

  function buildEdit(win, c) {
    const element = document.createElement('input');
    element.type = 'text';
    element.className = 'edit';
    element.value = c.text || '';
    element.spellcheck = false;
    element.autocomplete = 'off';
    element.addEventListener('input', () => post(Kind.Text, win.name, c.name, element.value));
    return element;
  }

  function buildButton(win, c) {
    const element = document.createElement('button');
    element.type = 'button';
    element.className = 'button';
    element.textContent = c.text || '';
    element.addEventListener('click', () => post(Kind.Click, win.name, c.name));
    // A button that is nobody's default ignores Enter even with the focus.
    if (c.enter === 'never') element.addEventListener('keydown', (e) => { if (e.key === 'Enter') e.preventDefault(); });
    return element;
  }

  function buildCheckBox(win, c) {
    const element = document.createElement('label');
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
    return element;
  }

  function buildTrackBar(win, c) {
    const element = document.createElement('input');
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
    return element;
  }

  function buildGauge(win, c) {
    // A read-only progress bar: its value is read from the role, so the two drawn copies of the
    // percentage (black on white, white on black) are not read at all.
    const element = document.createElement('div');
    element.className = 'gauge';
    element.setAttribute('role', 'progressbar');
    element.setAttribute('aria-valuemin', '0');
    element.setAttribute('aria-valuemax', '100');
    element.innerHTML = '<div class="fill"></div><span class="percent" aria-hidden="true"></span>' +
      '<span class="percent inverse" aria-hidden="true"></span>';
    setGauge(element, c.value ?? 0);
    return element;
  }

  function buildImage(win, c) {
    const element = document.createElement('img');
    element.className = 'picture';
    element.alt = spokenName(c);
    element.draggable = false;
    if (c.lazy) element.dataset.src = c.picture;
    else element.src = c.picture;
    return element;
  }

  function buildMemo(win, c) {
    const element = document.createElement('textarea');
    element.className = 'memo';
    element.readOnly = true;
    element.value = c.text || '';
    return element;
  }

  function buildPanel(win, c) {
    const element = document.createElement('div');
    element.className = c.highlight ? 'panel header' : 'panel';
    return element;
  }

  function buildGroupBox(win, c) {
    // A frame with its caption on the top edge; its children are placed from its corner.
    const element = document.createElement('div');
    element.className = 'groupbox';
    element.setAttribute('role', 'group');
    const caption = document.createElement('span');
    caption.className = 'groupcaption';
    caption.id = `${win.name}-${c.name}-caption`;
    caption.textContent = c.text || '';
    element.setAttribute('aria-labelledby', caption.id);
    element.append(caption);
    return element;
  }

  function buildBevel(win, c) {
    const element = document.createElement('div');
    element.className = `bevel ${c.edge || 'top'}`;
    element.setAttribute('role', 'separator');
    return element;
  }

  const builders = {
    label: buildLabel, edit: buildEdit, button: buildButton, checkbox: buildCheckBox, track: buildTrackBar,
    gauge: buildGauge, image: buildImage, memo: buildMemo, panel: buildPanel, groupbox: buildGroupBox, bevel: buildBevel,
  };

  function makeControl(win, c) {
    const element = (builders[c.kind] || (() => document.createElement('div')))(win, c);
    element.dataset.name = c.name;
    element.classList.add('control');
    place(element, c);
    applyFont(element, c.font);
    if (c.enabled === false) setEnabled(element, false);
    if (c.visible === false) element.hidden = true;
    if (c.cursor) element.style.cursor = c.cursor;
    if (c.hint) addHint(element, c.hint);
    nameControl(win, element, c);
    return element;
  }

  function nameControl(win, element, c) {
    const spoken = c.accessible || {};
    const target = element.input || element;
    // A picture's name is its alternative text; a plain label is read by a text of its own below.
    const plainLabel = c.kind === 'label' && !c.onClick;
    if (spoken.name && c.kind !== 'image' && !plainLabel) target.setAttribute('aria-label', spoken.name);
    if (spoken.description) target.setAttribute('aria-description', spoken.description);
    const readAs = spoken.readAs || (plainLabel && spoken.name);
    if (readAs) {
      // The caption alone ("1") means nothing: it is read with the words around it, from a text
      // kept beside it, while the labels it takes its words from are read through it alone.
      element.setAttribute('aria-hidden', 'true');
      const reading = document.createElement('span');
      reading.className = 'spoken';
      reading.readAs = readAs;
      element.reading = reading;
      readCaption(element);
      win.readings.push(reading);
    }
  }

  function readCaption(element) {
    const caption = element.textContent.trim();
    element.reading.textContent = element.reading.readAs.replace('%1', caption);
  }

  // Labels whose words a reading already says are left out, so that nothing is read twice.
  function hideReadLabels(win) {
    for (const reading of win.readings) {
      const words = reading.readAs.split('%1').map((part) => part.trim()).filter(Boolean);
      for (const [name, control] of win.controls) {
        const c = win.design.controls.find((d) => d.name === name);
        if (c.kind === 'label' && !control.reading && c.text && words.includes(c.text.trim())) control.setAttribute('aria-hidden', 'true');
      }
    }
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
    addTouchHint(element, text);
  }

  // On a touch screen a finger resting on the control (a long press) shows the hint, as the
  // resting mouse does, above the finger; the next touch anywhere takes it away.
  function addTouchHint(element, text) {
    let timer = 0;
    const cancel = () => clearTimeout(timer);
    element.addEventListener('pointerdown', (e) => {
      if (e.pointerType !== 'touch') return;
      cancel();
      const [x, y] = [e.clientX, e.clientY];
      timer = setTimeout(() => {
        hintBox.textContent = text;
        hintBox.style.left = `${Math.max(0, x + window.scrollX - 20)}px`;
        hintBox.style.top = `${Math.max(0, y + window.scrollY - 40)}px`;
        hintBox.hidden = false;
      }, hintDelayMs);
    });
    for (const end of ['pointerup', 'pointercancel', 'pointerleave']) element.addEventListener(end, cancel);
    element.addEventListener('contextmenu', (e) => { if (!hintBox.hidden || e.pointerType === 'touch') e.preventDefault(); });
  }
  document.addEventListener('pointerdown', (e) => { if (e.pointerType === 'touch' && !hintBox.hidden) hintBox.hidden = true; }, true);

  // A key of the design's menu table ("F1", "Ctrl+Q"): the text shown beside its entry, as a
  // screen reader is told it, and whether a key press is it.
  function menuKey(text) {
    const parts = text.split('+');
    const name = parts.pop();
    const held = new Set(parts.map((part) => part.toLowerCase()));
    const modifiers = [['ctrl', 'Control', 'ctrlKey'], ['alt', 'Alt', 'altKey'], ['shift', 'Shift', 'shiftKey'], ['meta', 'Meta', 'metaKey']];
    const spoken = [...modifiers.filter(([m]) => held.has(m)).map(([, word]) => word), name].join('+');
    // A letter or a digit by its place on the keyboard, whatever the layout makes of it.
    const code = /^[A-Z]$/.test(name) ? `Key${name}` : /^[0-9]$/.test(name) ? `Digit${name}` : '';
    const matches = (e) => modifiers.every(([m, , flag]) => e[flag] === held.has(m)) &&
      (code ? e.code === code || e.key.toUpperCase() === name : e.key === name);
    return { shown: text, spoken, matches };
  }

  // The menu bar, by mouse and by keys as on the desktop: F10 or a tap of Alt takes the focus to
  // it, Alt and a title's first letter drops that menu, the arrows move, Enter or Space chooses,
  // Escape steps back and at last gives the focus back to where it was.
  function makeMenu(win, menus) {
    const bar = document.createElement('div');
    bar.className = 'menubar';
    bar.setAttribute('role', 'menubar');
    const heads = [];
    const keyed = [];  // [key, entry name] for every key of the menus' entries
    let open = null;
    let returnTo = null;
    const titleOf = (head) => head.firstChild;
    const entriesOf = (head) => [...head.querySelectorAll('.menuitem')];
    const close = () => {
      if (!open) return;
      open.classList.remove('open');
      titleOf(open).setAttribute('aria-expanded', 'false');
      open = null;
    };
    const drop = (head, at) => {
      if (open !== head) {
        close();
        head.classList.add('open');
        titleOf(head).setAttribute('aria-expanded', 'true');
        open = head;
      }
      const entries = entriesOf(head);
      if (at !== undefined && entries.length) entries[(at + entries.length) % entries.length].focus({ preventScroll: true });
    };
    const active = () => bar.contains(document.activeElement);
    // Into the menu bar from wherever the focus is; it goes back there on leaving.
    const enter = (head, dropIt) => {
      if (!active()) returnTo = document.activeElement;
      bar.classList.add('keys');
      titleOf(head).tabIndex = 0;
      titleOf(head).focus({ preventScroll: true });
      if (dropIt) drop(head, 0);
    };
    const leave = (giveBack) => {
      close();
      bar.classList.remove('keys');
      for (const head of heads) titleOf(head).tabIndex = -1;
      const back = returnTo;
      returnTo = null;
      if (giveBack && active()) focusWithin(win.element, back);
    };
    win.menu = { leave, enter: () => enter(heads[0], false), active };

    for (const menu of menus) {
      const head = document.createElement('div');
      head.className = 'menu';
      head.setAttribute('role', 'none');
      const title = document.createElement('button');
      title.type = 'button';
      title.className = 'menutitle';
      title.dataset.name = menu.name;
      title.id = `${win.name}-${menu.name}`;
      title.textContent = menu.text;
      title.tabIndex = -1;  // not on Tab's way: F10 and Alt lead to the menu
      title.setAttribute('role', 'menuitem');
      title.setAttribute('aria-haspopup', 'menu');
      title.setAttribute('aria-expanded', 'false');
      title.setAttribute('aria-keyshortcuts', `Alt+${menu.text[0].toUpperCase()}`);
      const list = document.createElement('div');
      list.className = 'menulist';
      list.setAttribute('role', 'menu');
      list.setAttribute('aria-labelledby', title.id);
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
        entry.setAttribute('role', 'menuitem');
        if (item.keys && item.keys.length) {
          // Shown beside the entry as on the desktop: its first key.
          const keys = item.keys.map(menuKey);
          const hint = document.createElement('span');
          hint.className = 'shortcut';
          hint.setAttribute('aria-hidden', 'true');
          hint.textContent = keys[0].shown;
          entry.append(hint);
          entry.setAttribute('aria-keyshortcuts', keys.map((k) => k.spoken).join(' '));
          for (const k of keys) keyed.push([k, item.name]);
        }
        entry.addEventListener('click', () => { leave(true); post(Kind.Click, win.name, item.name); });
        entry.addEventListener('mouseenter', () => { if (bar.classList.contains('keys')) entry.focus({ preventScroll: true }); });
        list.append(entry);
      }
      title.addEventListener('mousedown', () => { if (!active()) returnTo = document.activeElement; });
      title.addEventListener('click', () => {
        const wasOpen = open === head;
        close();
        if (!wasOpen) drop(head);
      });
      title.addEventListener('mouseenter', () => { if (open && open !== head) drop(head, active() ? 0 : undefined); });
      head.append(title, list);
      bar.append(head);
      heads.push(head);
    }

    bar.addEventListener('keydown', (e) => {
      const head = e.target.closest('.menu');
      if (!head || e.altKey || e.ctrlKey || e.metaKey) return;
      const at = heads.indexOf(head);
      const inList = e.target.classList.contains('menuitem');
      const entries = entriesOf(head);
      const here = entries.indexOf(e.target);
      const beside = (step) => heads[(at + step + heads.length) % heads.length];
      let handled = true;
      switch (e.key) {
        case 'ArrowLeft':
        case 'ArrowRight': {
          const next = beside(e.key === 'ArrowLeft' ? -1 : 1);
          if (open) { enter(next, false); drop(next, 0); } else enter(next, false);
          break;
        }
        case 'ArrowDown': if (inList) entries[(here + 1) % entries.length].focus(); else drop(head, 0); break;
        case 'ArrowUp': if (inList) entries[(here - 1 + entries.length) % entries.length].focus(); else drop(head, -1); break;
        case 'Home': if (inList) entries[0].focus(); else enter(heads[0], false); break;
        case 'End': if (inList) entries.at(-1).focus(); else enter(heads.at(-1), false); break;
        case 'Enter':
        case ' ':
          if (inList) e.target.click(); else drop(head, 0);
          break;
        case 'Escape':
          if (inList) { close(); titleOf(head).focus(); } else leave(true);
          break;
        case 'Tab': leave(true); break;
        default: {
          // A title's first letter drops its menu, an entry's chooses it.
          const letter = e.key.length === 1 ? e.key.toLocaleLowerCase('pl') : '';
          const entry = inList && entries.find((el) => el.firstChild.textContent[0].toLocaleLowerCase('pl') === letter);
          const other = !inList && heads.find((h) => titleOf(h).textContent[0].toLocaleLowerCase('pl') === letter);
          if (entry) entry.click(); else if (other) enter(other, true); else handled = false;
        }
      }
      if (handled) { e.preventDefault(); e.stopPropagation(); }
    });
    bar.addEventListener('focusout', (e) => {
      // The focus gone elsewhere (a click, a box): the menu closes, and nothing is given back.
      if (!bar.contains(e.relatedTarget) && e.relatedTarget) leave(false);
    });

    // The window's keys for the menu: only while the window takes the player's input.
    let altAlone = false;
    const mnemonic = (e) => heads.find((h) => e.code === `Key${titleOf(h).textContent[0].toUpperCase()}`);
    document.addEventListener('keydown', (e) => {
      altAlone = e.key === 'Alt' && !e.repeat && !e.ctrlKey && !e.shiftKey && !e.metaKey;
      if (!takesKeys(win)) return;
      const plain = !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey;
      let handled = true;
      if (e.key === 'F10' && plain) {
        if (active()) leave(true); else enter(heads[0], false);
      } else if (e.altKey && !e.ctrlKey && !e.metaKey && !(e.getModifierState && e.getModifierState('AltGraph')) && mnemonic(e)) {
        enter(mnemonic(e), true);
      } else if (keyed.some(([k]) => k.matches(e))) {
        if (active()) leave(true);
        post(Kind.Click, win.name, keyed.find(([k]) => k.matches(e))[1]);
      } else {
        handled = false;
      }
      if (handled) { e.preventDefault(); e.stopPropagation(); }
    }, true);
    document.addEventListener('keyup', (e) => {
      if (e.key !== 'Alt' || !altAlone) return;
      altAlone = false;
      if (!takesKeys(win)) return;
      e.preventDefault();
      if (active()) leave(true); else enter(heads[0], false);
    }, true);
    document.addEventListener('mousedown', (e) => { if (open && !open.contains(e.target)) close(); });
    return bar;
  }

  // Whether the window's own keys (its menu's, its shortcuts) act now: it takes input, and the
  // focus is in it rather than in a message box or another window.
  function takesKeys(win) {
    if (win.element.hidden || win.element.inert || win.element.closest('[inert]') || document.body.classList.contains('ended')) return false;
    const focused = document.activeElement;
    return !focused || focused === document.body || win.element.contains(focused);
  }

  function buildWindow(design) {
    const element = document.createElement('section');
    element.className = design.main ? 'window main' : 'window dialog';
    element.dataset.window = design.name;
    element.hidden = true;
    // The main window is a region named by its caption; a dialog, which blocks it, is modal.
    if (!design.main) {
      element.setAttribute('role', 'dialog');
      element.setAttribute('aria-modal', 'true');
    }
    element.setAttribute('aria-labelledby', `${design.name}-caption`);

    const titleBar = document.createElement('div');
    titleBar.className = 'titlebar';
    const icon = document.createElement('img');
    icon.className = 'titleicon';
    icon.src = 'favicon.svg';
    icon.alt = '';
    const caption = document.createElement('span');
    caption.className = 'caption';
    caption.id = `${design.name}-caption`;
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

    const win = { name: design.name, element, design, controls: new Map(), readings: [] };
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
      if (control.reading) (parent || client).append(control.reading);
      win.controls.set(c.name, control);
    }
    hideReadLabels(win);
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
    // A link is reached by Tab too, after the design's own order.
    [...win.controls.values()].filter((control) => control.focusable).forEach((control, i) => { control.tabIndex = order.length + i + 1; });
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
      if (e.key === 'F6' && !e.altKey && !e.ctrlKey && !e.shiftKey) {
        // From the window to the message boxes, newest first, as the desktop switches windows.
        const newest = openBoxes()[0];
        if (newest) { e.preventDefault(); focusBox(newest); }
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

  // ---- Where the focus goes.

  // The control outside the message boxes and menus that last had the focus: a box closed, the
  // focus goes back to it.
  let focusOutside = null;
  document.addEventListener('focusin', (e) => {
    const target = e.target;
    if (target instanceof Element && target.closest('.window:not(.box)') && !target.closest('.menubar')) focusOutside = target;
  });

  function focusable(el) {
    return !!el && el.isConnected && !el.disabled && !el.closest('[hidden], [inert]') && el.getClientRects().length > 0;
  }

  // Focuses `preferred` when it can take the focus inside `element`, else the window's first control.
  function focusWithin(element, preferred) {
    const target = focusable(preferred) && element.contains(preferred) ? preferred : tabCycle(element)[0] || element;
    target.focus({ preventScroll: true });
  }

  // The window that takes the player's input now: the shown dialog, else the main window.
  function inputWindow() {
    return shownDialog ? shownDialog.element : mainWindow && mainWindow.element;
  }

  // The focus to the newest open box that takes input, or else back into the window it came from.
  function restoreFocus() {
    const newest = openBoxes()[0];
    if (newest) { focusBox(newest); return; }
    const element = inputWindow();
    if (element && !element.hidden && !element.inert) focusWithin(element, focusOutside);
  }

  function buildWindows(layout) {
    for (const design of layout.windows) buildWindow(design);
    if (mainWindow) {
      mainWindow.element.hidden = false;
      centre(mainWindow.element);
      // The first control in the tab order has the focus, as in a window that has just opened.
      focusWithin(mainWindow.element, null);
    }
    document.body.classList.add('started');
  }

  function centre(element) {
    // The application's view places windows on a screen of any size (app.js).
    if (window.kuflomatView) { window.kuflomatView.centre(element); return; }
    const left = Math.max(0, (window.innerWidth - element.offsetWidth) / 2);
    const top = Math.max(0, (window.innerHeight - element.offsetHeight) / 2);
    element.style.left = `${Math.round(left + window.scrollX)}px`;
    element.style.top = `${Math.round(top + window.scrollY)}px`;
  }

  function makeDraggable(element, handle) {
    handle.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || e.target.closest('button')) return;
      // The pointer moves in the screen's pixels, the window in the design's (drawn smaller on a
      // small screen).
      const zoom = element.getBoundingClientRect().width / element.offsetWidth || 1;
      const startX = e.clientX / zoom - element.offsetLeft;
      const startY = e.clientY / zoom - element.offsetTop;
      handle.setPointerCapture(e.pointerId);
      const move = (m) => {
        element.style.left = `${Math.max(-element.offsetWidth + 40, m.clientX / zoom - startX)}px`;
        element.style.top = `${Math.max(0, m.clientY / zoom - startY)}px`;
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
    element.setAttribute('aria-valuenow', String(value));
    element.querySelector('.inverse').style.clipPath = `inset(0 ${100 - value}% 0 0)`;
  }

  // ---- Texts as wide as designed.

  // The free faces are a few per cent wider or narrower than the ones the windows were designed
  // in, so a text could run under the button beside it. The texts the design gives are stretched
  // horizontally, from the left edge so each control keeps its place: the labels of a window in one
  // face all by the same factor (the face's own, from their designed against their drawn widths),
  // so that the letters of one window look alike; a check box's text is narrowed to fit its box.
  // This happens once, when the window is first shown. Whatever the game writes later (the cash,
  // the rival's figures), and a label first shown later, is drawn in the face as it is. A label far
  // from its designed width (no width, or a box drawn much wider than its text) keeps its own.
  const fitRange = [0.8, 1.25];

  // Fits the texts of a window the first time it is shown, measured in one pass with their faces
  // loaded; resolves when done. A window closed again before its faces came is fitted when next
  // shown.
  function fitTexts(win) {
    if (win.fitting) return win.fitting;
    const targets = win.design.controls
      .filter((c) => c.text && ((c.kind === 'label' && !c.wordWrap && c.width > 0) || c.kind === 'checkbox'))
      .map((c) => ({ design: c, element: win.controls.get(c.name) }))
      .filter(({ element }) => element && !element.hidden);
    const faceOf = ({ element }) => {
      const style = getComputedStyle(element);
      return `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    };
    const faces = new Set(targets.map(faceOf));
    const measure = () => {
      if (win.element.hidden || !win.element.getClientRects().length) { win.fitting = null; return; }
      // Widths in the design's pixels, the window perhaps drawn smaller on a small screen.
      const zoom = win.client.getBoundingClientRect().width / win.client.offsetWidth || 1;
      stretchTexts(targets.filter(({ element }) => element.getClientRects().length > 0), faceOf, zoom);
    };
    if ([...faces].every((face) => document.fonts.check(face))) {
      measure();
      win.fitting = Promise.resolve();
    } else {
      win.fitting = Promise.all([...faces].map((face) => document.fonts.load(face))).catch(() => {}).then(measure);
    }
    return win.fitting;
  }

  function stretchTexts(targets, faceOf, zoom) {
    // Only the texts the design gives: one the game has changed already is drawn as it is.
    const own = targets.filter(({ design, element }) => (element.text || element).textContent === design.text);
    const natural = own.map(({ element }) => (element.text || element).getBoundingClientRect().width / zoom);
    const scales = own.map(({ element }, i) => {
      if (!element.text) return null;
      const room = (element.getBoundingClientRect().right - element.text.getBoundingClientRect().left) / zoom;
      return natural[i] > room && room > 0 ? room / natural[i] : 1;
    });
    // The labels' factor, one for each face: their designed widths against their drawn ones.
    const sums = new Map();
    own.forEach((target, i) => {
      if (scales[i] !== null || natural[i] <= 0) return;
      const ratio = target.design.width / natural[i];
      if (ratio < fitRange[0] || ratio > fitRange[1]) { scales[i] = 1; return; }
      const face = faceOf(target);
      const sum = sums.get(face) || [0, 0];
      sums.set(face, [sum[0] + target.design.width, sum[1] + natural[i]]);
      scales[i] = face;
    });
    own.forEach(({ element }, i) => {
      let scale = scales[i];
      if (typeof scale === 'string') { const [designed, drawn] = sums.get(scale); scale = designed / drawn; }
      if (scale === null || Math.abs(scale - 1) < 0.002) scale = 1;
      const text = element.text || element;
      text.stretch = { text: text.textContent, transform: scale === 1 ? '' : `scaleX(${scale.toFixed(4)})` };
      text.style.transform = text.stretch.transform;
    });
  }

  // A text the game writes is drawn in the face as it is; the design's own text, back again, takes
  // its stretch again.
  function restretch(text) {
    if (text.stretch) text.style.transform = text.textContent === text.stretch.text ? text.stretch.transform : '';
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
      if (element instanceof HTMLInputElement) { if (element.value !== props.text) element.value = props.text; } else if (target.textContent !== props.text) {
        target.textContent = props.text;
        restretch(target);
      }
      if (element.reading) readCaption(element);
    }
    if ('value' in props) {
      if (element.classList.contains('gauge')) { if (Number(element.dataset.value) !== props.value) setGauge(element, props.value); } else if (!busy && Number(element.value) !== props.value) element.value = props.value;
    }
    if ('checked' in props && !busy && element.input.checked !== props.checked) element.input.checked = props.checked;
    if ('enabled' in props && element.hasAttribute('disabled') === props.enabled) setEnabled(element, props.enabled);
    if ('visible' in props && element.hidden === props.visible) {
      element.hidden = !props.visible;
      if (props.visible && element.dataset.src) { element.src = element.dataset.src; delete element.dataset.src; }
    }
  }

  function openWindow(win) {
    win.element.hidden = false;
    if (win === mainWindow) return;
    for (const img of win.element.querySelectorAll('img[data-src]:not([hidden])')) { img.src = img.dataset.src; delete img.dataset.src; }
    shownDialog = win;
    // It gives the focus back to what opened it: the control the player used, or the one the
    // menu was entered from.
    win.opener = focusOutside;
    if (mainWindow.menu) mainWindow.menu.leave(false);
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
    const hadFocus = win.element.contains(document.activeElement);
    win.element.hidden = true;
    if (win === shownDialog) {
      shownDialog = null;
      mainWindow.element.inert = false;
      mainWindow.element.classList.remove('blocked');
      focusOutside = win.opener;
      win.opener = null;
      // A box in front keeps the focus; the opener has it back once the boxes are closed.
      if (hadFocus) focusWithin(mainWindow.element, focusOutside);
      else if (!document.activeElement || document.activeElement === document.body) restoreFocus();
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
    // Read as an alert: its caption, then the kind of its icon and its text.
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    box.setAttribute('aria-labelledby', `box-${id}-caption`);
    box.setAttribute('aria-describedby', `box-${id}-icon box-${id}-text`);
    box.innerHTML = '<div class="titlebar"><span class="caption" data-caption></span>' +
      '<button type="button" class="closebox" tabindex="-1" aria-label="Zamknij"></button></div>' +
      '<div class="boxbody"><span class="boxicon" role="img"></span><div class="boxtext" data-text></div></div>' +
      '<div class="boxbuttons"><button type="button" class="button" data-name="OK">OK</button></div>';
    const kind = iconNames[icon] || 'info';
    box.querySelector('[data-caption]').textContent = caption;
    box.querySelector('[data-caption]').id = `box-${id}-caption`;
    box.querySelector('[data-text]').textContent = text;
    box.querySelector('[data-text]').id = `box-${id}-text`;
    box.querySelector('.boxicon').classList.add(kind);
    box.querySelector('.boxicon').id = `box-${id}-icon`;
    box.querySelector('.boxicon').setAttribute('aria-label', iconWords[kind]);
    box.dataset.icon = kind;
    const close = () => {
      if (!boxes.has(id)) return;
      dropBox(id);
      post(Kind.BoxClosed, '', id);
    };
    box.querySelector('[data-name="OK"]').addEventListener('click', close);
    box.querySelector('.closebox').addEventListener('click', close);
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' || (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement))) { e.preventDefault(); close(); }
      else if (e.key === 'Tab' || e.key === 'F6') {
        // On round the open boxes, newest first, and back into the window.
        e.preventDefault();
        const open = openBoxes();
        const next = open[open.indexOf(box) + (e.shiftKey ? -1 : 1)];
        if (next) focusBox(next);
        else if (inputWindow() && !inputWindow().inert) focusWithin(inputWindow(), focusOutside);
      }
    });
    box.addEventListener('mousedown', () => { box.style.zIndex = ++topZ; });
    box.style.zIndex = ++topZ;
    boxLayer.append(box);
    // Cascade from the centre of the screen, a step down and right for each further box.
    // A box as big as the screen stays on it whole.
    const step = 22 * (cascade++ % 12);
    const left = Math.max(0, Math.min(window.innerWidth - box.offsetWidth, (window.innerWidth - box.offsetWidth) / 2 + step));
    const top = Math.max(0, Math.min(window.innerHeight - box.offsetHeight, (window.innerHeight - box.offsetHeight) / 2 - 60 + step));
    box.style.left = `${Math.round(left + window.scrollX)}px`;
    box.style.top = `${Math.round(top + window.scrollY)}px`;
    makeDraggable(box, box.querySelector('.titlebar'));
    boxes.set(id, box);
    if (boxes.size === 1) cascade = 1;
    // It takes the focus, as a new window does on the desktop; an open menu closes first.
    if (mainWindow && mainWindow.menu) mainWindow.menu.leave(false);
    box.querySelector('[data-name="OK"]').focus({ preventScroll: true });
  }

  // A box gone: the focus, if it had it, to the next open box or back where it was.
  function dropBox(id) {
    const box = boxes.get(id);
    if (!box) return;
    const hadFocus = box.contains(document.activeElement);
    box.remove();
    boxes.delete(id);
    if (hadFocus || document.activeElement === document.body) restoreFocus();
  }

  // The boxes that take input, newest first.
  function openBoxes() {
    return [...boxes.values()].filter((box) => !box.inert).reverse();
  }

  function focusBox(box) {
    box.style.zIndex = ++topZ;
    box.querySelector('[data-name="OK"]').focus({ preventScroll: true });
  }

  // At the nesting limit only the newest box takes input.
  function lockInput(id) {
    desktop.inert = !!id;
    for (const [boxId, box] of boxes) box.inert = !!id && boxId !== id;
    if (id && boxes.has(id) && !boxes.get(id).contains(document.activeElement)) focusBox(boxes.get(id));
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
    document.querySelector('#ended a').focus();
  }

  window.kuflomatPage = page;
  const failed = (error) => {
    document.getElementById('failed').hidden = false;
    console.error(error);
  };
  createKuflomat({ page, printErr: (text) => console.error(text), onAbort: failed }).catch(failed);
})();
