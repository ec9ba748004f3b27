// The plan handed on: the clipboard (text and HTML, as the window copies
// it), the printed page and the command line's JSON as a download. Every
// text comes from the calculation's plan; the page only lays it out.

const SVG = 'http://www.w3.org/2000/svg';

// The plan's HTML table read back into its parts: the caption rows
// (Program, Date, the settings, Question, Answer) and the camera rows.
export function readPlanTable(html) {
  const table = new DOMParser().parseFromString(html, 'text/html').querySelector('table');
  const captions = [];
  const cameras = [];
  for (const row of table ? table.rows : []) {
    const cells = [...row.cells].map((cell) => cell.textContent);
    if (row.cells.length === 2 && row.cells[0].tagName === 'TH') captions.push(cells);
    else if (row.cells.length === 4 && row.cells[0].tagName === 'TD') cameras.push(cells);
  }
  return { captions, cameras };
}

export async function copyPlan(plan) {
  if (navigator.clipboard && typeof ClipboardItem !== 'undefined' && navigator.clipboard.write) {
    await navigator.clipboard.write([
      new ClipboardItem({
        'text/plain': new Blob([plan.text], { type: 'text/plain' }),
        'text/html': new Blob([plan.html], { type: 'text/html' }),
      }),
    ]);
    return;
  }
  // Older browsers: the copy command with both types.
  const put = (event) => {
    event.clipboardData.setData('text/plain', plan.text);
    event.clipboardData.setData('text/html', plan.html);
    event.preventDefault();
  };
  document.addEventListener('copy', put, { once: true });
  const copied = document.execCommand('copy');
  document.removeEventListener('copy', put);
  if (!copied) throw new Error('The browser did not let the page use the clipboard.');
}

export function downloadJson(plan, date) {
  const blob = new Blob([plan.json.endsWith('\n') ? plan.json : `${plan.json}\n`], {
    type: 'application/json',
  });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = `record-plan-${date}.json`;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

const element = (tag, className, text) => {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
};

// A bar drawn as a shape, which prints (backgrounds do not); stretched to
// the row's width, so it holds no text.
function bar(fraction, label) {
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', '0 0 1000 10');
  svg.setAttribute('preserveAspectRatio', 'none');
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', label);
  const rect = document.createElementNS(SVG, 'rect');
  rect.setAttribute('x', '0');
  rect.setAttribute('y', '1');
  rect.setAttribute('height', '8');
  rect.setAttribute('width', String(Math.max(0, Math.min(1, fraction)) * 1000));
  rect.setAttribute('fill', '#3465a4');
  svg.append(rect);
  return svg;
}

// Lays the plan page out in `page` (shown by the print style sheet only).
export function layOutPlanPage(page, plan, separator, date) {
  const { captions, cameras } = readPlanTable(plan.html);
  const value = (caption) => captions.find((row) => row[0] === caption)?.[1] ?? '';
  const settings = captions.filter(
    (row) => !['Program', 'Date', 'Question', 'Answer'].includes(row[0]),
  );

  const head = element('header', 'plan-head');
  const titles = element('div');
  titles.append(element('h1', '', 'Storage plan'), element('p', 'program', value('Program')));
  head.append(titles, element('span', 'date', value('Date') || date));

  const settingsTable = element('table', 'settings');
  for (const [caption, text] of settings) {
    const row = settingsTable.insertRow();
    row.insertCell().textContent = caption;
    row.insertCell().textContent = text;
  }

  const cameraTable = element('table', 'cameras');
  const headRow = cameraTable.createTHead().insertRow();
  for (const heading of ['CAM NO.', 'Alarm Record Mode', 'Alarm Active', 'IPS']) {
    headRow.append(element('th', '', heading));
  }
  const body = cameraTable.createTBody();
  for (const cells of cameras) {
    const row = body.insertRow();
    for (const text of cells) row.insertCell().textContent = text;
  }

  const numbers = cameras.map((cells) => Number(cells[3].replace(separator, '.')) || 0);
  const largest = Math.max(...numbers, 0);
  const bars = element('div', 'bars');
  cameras.forEach((cells, i) => {
    const row = element('div', 'bar-row');
    row.append(element('span', '', cells[0]), bar(largest > 0 ? numbers[i] / largest : 0, cells[3]), element('span', 'bar-value', cells[3]));
    bars.append(row);
  });

  page.replaceChildren(
    head,
    element('h2', '', 'Settings'),
    settingsTable,
    element('h2', '', value('Question')),
    element('p', 'answer', value('Answer')),
    element('h2', '', 'Cameras'),
    cameraTable,
    element('h2', '', 'IPS by camera'),
    bars,
  );
}
