// The main window's design, until the windows' shared tables are drawn from.
'use strict';
window.kuflomatLayout = (() => {
  const label = (name, left, top, text, font) => ({ name, kind: 'label', left, top, height: 15, text, font });
  const serif = { family: 'Times New Roman', size: 13 };
  const bold = { ...serif, bold: true };
  const beers = ['Żywiec', 'Tyskie', 'Okocim', 'Warka', 'Carlsberg', 'Heineken', "Redd's", 'Harnaś', 'Lech',
    'Żubr', 'EB', 'Gingers', 'Leżajsk'];
  const controls = [
    label('Label1', 8, 8, 'Ilość kasy: ', serif),
    label('lKasa', 72, 8, '1000 ', bold),
    label('Label2', 8, 32, 'Popularność: ', serif),
    { name: 'fame', kind: 'gauge', left: 88, top: 30, width: 153, height: 17, value: 20 },
    label('Label17', 256, 8, 'Twój sklep istnieje już', serif),
    label('lDnie', 304, 32, '1', bold),
    label('Label31', 320, 32, 'dni :-)', serif),
    label('Label3', 32, 72, '_Asortyment_', { ...bold, underline: true }),
  ];
  beers.forEach((beer, i) => {
    const row = i + 1;
    controls.push(label(`Label${17 + row}`, 8, 72 + 24 * row, beer, serif));
    controls.push({ name: `Edit${row}`, kind: 'edit', left: 80, top: 69 + 24 * row, width: 60, height: 21, text: '2' });
    controls.push({ name: `Label${3 + row}`, kind: 'label', left: row === 2 ? 145 : 144, top: 74 + 24 * row, height: 13, text: 'zł' });
  });
  controls.push({ name: 'Image1', kind: 'image', left: 160, top: 72, width: 464, height: 328, picture: 'photo.jpg',
    hint: 'No co ?  :-P' });
  const button = (name, left, top, text, enabled = true) => ({ name, kind: 'button', left, top, width: 75, height: 25, text, enabled });
  controls.push(button('Button5', 384, 8, 'Lokal'), button('Button3', 464, 8, 'Przeciwnik'),
    button('Button1', 544, 8, 'Reklama'), button('Button4', 464, 40, 'Sztuczki', false),
    button('Button2', 544, 40, 'Pomoc'));
  return {
    windows: [{
      name: 'MainForm', caption: 'Kuflomat', width: 635, height: 411, main: true, closeBox: true,
      font: { family: 'MS Sans Serif', size: 11 },
      menu: [
        { name: 'Gra1', text: 'Gra', items: [{ name: 'Lokal1', text: 'Lokal' }, { name: 'Reklama1', text: 'Reklama' },
          { name: 'N1', separator: true }, { name: 'Opcje1', text: 'Opcje' }, { name: 'Zakocz1', text: 'Zakończ' }] },
        { name: 'Pomoc1', text: 'Pomoc', items: [{ name: 'OdwiedwInternecie1', text: 'Odwiedź w Internecie' },
          { name: 'N2', separator: true }, { name: 'POMOC2', text: 'Pomoc' }, { name: 'Ebat1', text: 'Ebałt' }] },
      ],
      tabOrder: [...beers.map((_, i) => `Edit${i + 1}`), 'Button1', 'Button2', 'Button3', 'Button4', 'Button5'],
      controls,
    }],
  };
})();
