// "Compare Settings…": every record rate and quality for the question the
// calculator asks, the need they are held to, and the chosen cell's images
// per second for each camera. Every text comes from the calculation's
// comparison (calculator.js compare()); the dialog only lays it out.
//
// The table is one grid stop in the Tab order: the arrow keys, Home and End
// choose a cell, as in the window's dialog. Escape and Close close it; "Use
// These Settings" hands the chosen rate and quality on. Alt+N, Alt+U, Alt+O
// and Alt+C are the need box's and the buttons' letters.

import { ModalBox } from './dialogs.js';

const $ = (id) => document.getElementById(id);

// A whole number from 0 to `top` as typed, or null.
function wholeNumber(text, top) {
  if (!/^\d{1,10}$/.test(text)) return null;
  const value = Number(text);
  return value <= top ? value : null;
}

export class CompareDialog extends ModalBox {
  // compare(request): the contract's comparison; use(choice): puts
  // {rate, quality, alarm} into the calculator's lists and calculates;
  // copy(texts): puts {text, html} on the clipboard.
  constructor(box, background, { compare, use, copy }) {
    super(box, background);
    this.compareRequest = compare;
    this.use = use;
    this.copy = copy;
    this.table = $('CompareTable');
    this.needBox = $('NeedBox');
    this.numbers = [
      { input: $('NeedDays'), top: 99999, start: '30' },
      { input: $('NeedHours'), top: 23, start: '0' },
      { input: $('NeedGb'), top: 2147483647, start: '2000' },
    ];
    this.at = { row: 0, column: 0 };
    this.needBox.addEventListener('change', () => this.recompare());
    for (const number of this.numbers) {
      number.input.addEventListener('input', () => {
        if (wholeNumber(number.input.value, number.top) !== null) this.recompare();
      });
      // Left with a text that is no number in range: the last good one.
      number.input.addEventListener('change', () => {
        if (wholeNumber(number.input.value, number.top) === null) number.input.value = number.good;
      });
      // Up and Down step it, as the window's spin boxes do.
      number.input.setAttribute('role', 'spinbutton');
      number.input.setAttribute('aria-valuemin', '0');
      number.input.setAttribute('aria-valuemax', String(number.top));
      number.input.addEventListener('keydown', (event) => {
        const step = { ArrowUp: 1, ArrowDown: -1 }[event.key];
        if (!step || event.altKey || event.ctrlKey || event.metaKey) return;
        event.preventDefault();
        const now = wholeNumber(number.input.value, number.top) ?? Number(number.good);
        number.input.value = String(Math.min(Math.max(now + step, 0), number.top));
        this.recompare();
      });
    }
    this.table.addEventListener('click', (event) => {
      const cell = event.target.closest('td');
      if (cell) this.choose(Number(cell.dataset.row), Number(cell.dataset.column), true);
    });
    this.table.addEventListener('keydown', (event) => this.gridKey(event));
    $('UseTheseSettings').addEventListener('click', () => this.useChosen());
    $('CopyComparison').addEventListener('click', () => this.copy(this.comparison.copy));
    $('CloseComparison').addEventListener('click', () => this.close());
    box.addEventListener('keydown', (event) => this.dialogKey(event));
  }

  // Opens the dialog for the request the calculator's Calculate just
  // answered; the need starts unticked, as the window's does.
  open(request) {
    this.request = request;
    const time = 'disk' in request;
    $('NeedCaption').innerHTML = time ? '<u>N</u>eed at least' : '<u>N</u>eed at most';
    $('NeedTime').hidden = !time;
    $('NeedDisk').hidden = time;
    this.needBox.checked = false;
    for (const number of this.numbers) {
      number.input.value = number.start;
      number.good = number.start;
    }
    this.at = { row: 0, column: 0 };
    this.recompare();
    this.show();
    this.focusCell();
  }

  focusables() {
    return [...this.box.querySelectorAll('button, input, [tabindex="0"]')]
      .filter((e) => !e.disabled && e.getClientRects().length > 0);
  }

  // The need as --compare's options, from the fields as they are.
  need() {
    if (!this.needBox.checked) return {};
    const [days, hours, gb] = this.numbers;
    for (const number of this.numbers) {
      if (wholeNumber(number.input.value, number.top) !== null) number.good = String(Number(number.input.value));
      number.input.setAttribute('aria-valuenow', number.good);
    }
    if ('disk' in this.request) return { 'need-days': days.good, 'need-hours': hours.good };
    return { 'need-gb': gb.good };
  }

  recompare() {
    for (const number of this.numbers) {
      number.input.disabled = !this.needBox.checked;
      number.input.setAttribute('aria-valuenow', number.good);
    }
    const comparison = this.compareRequest({ ...this.request, ...this.need() });
    if (!comparison.ok) throw new Error(comparison.error);
    this.comparison = comparison;
    $('CompareQuestion').textContent = `${comparison.question} – ${comparison.compared_text}`;
    this.layOutTable();
    $('CompareMarks').textContent = comparison.marks;
    $('CompareSummary').textContent = comparison.summary;
    $('CompareMarks').hidden = comparison.marks === '';
    $('CompareSummary').hidden = comparison.summary === '';
    this.choose(this.at.row, this.at.column, false);
  }

  layOutTable() {
    const { headings, rows } = this.comparison;
    const head = document.createElement('tr');
    for (const heading of headings) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = heading;
      head.append(th);
    }
    this.table.tHead.replaceChildren(head);
    const body = rows.map((row, r) => {
      const tr = document.createElement('tr');
      const rate = document.createElement('th');
      rate.scope = 'row';
      rate.textContent = row.rate_text;
      tr.append(rate);
      row.cells.forEach((cell, c) => {
        const td = document.createElement('td');
        td.dataset.row = String(r);
        td.dataset.column = String(c);
        td.tabIndex = -1;
        td.setAttribute('aria-selected', 'false');
        if (cell.best) {
          const strong = document.createElement('strong');
          strong.textContent = cell.text;
          td.append(strong);
        } else {
          td.textContent = cell.text;
        }
        td.classList.toggle('failed', cell.error !== undefined);
        td.classList.toggle('meets', cell.meets_need === true);
        tr.append(td);
      });
      return tr;
    });
    this.table.tBodies[0].replaceChildren(...body);
  }

  cell(row, column) {
    return this.table.tBodies[0].rows[row]?.cells[column + 1] ?? null;
  }

  // Makes the cell the chosen one (the grid's one Tab stop) and shows its
  // images per second for each camera.
  choose(row, column, focus) {
    const rows = this.comparison.rows;
    const r = Math.min(Math.max(row, 0), rows.length - 1);
    const c = Math.min(Math.max(column, 0), this.comparison.headings.length - 2);
    this.at = { row: r, column: c };
    for (const td of this.table.querySelectorAll('td[aria-selected="true"]')) {
      td.setAttribute('aria-selected', 'false');
      td.tabIndex = -1;
    }
    const td = this.cell(r, c);
    td.setAttribute('aria-selected', 'true');
    td.tabIndex = 0;
    if (focus) td.focus();
    const cell = rows[r].cells[c];
    const quality = this.comparison.headings[c + 1];
    const cameras = (cell.ips ?? []).map((ips, i) => ` CAM${i + 1} ${ips}`).join('');
    const error = cell.error !== undefined ? ` ${cell.error}` : '';
    $('ChosenCameraRates').textContent = `${rows[r].rate_text}, ${quality} – IPS per camera:${cameras}${error}`;
  }

  focusCell() {
    this.cell(this.at.row, this.at.column).focus();
  }

  gridKey(event) {
    if (!event.target.matches('td') || event.altKey || event.ctrlKey || event.metaKey) return;
    const { row, column } = this.at;
    const last = this.comparison.rows.length - 1;
    const moves = {
      ArrowUp: [row - 1, column],
      ArrowDown: [row + 1, column],
      ArrowLeft: [row, column - 1],
      ArrowRight: [row, column + 1],
      Home: [row, 0],
      End: [row, this.comparison.headings.length - 2],
      PageUp: [Math.max(row - 10, 0), column],
      PageDown: [Math.min(row + 10, last), column],
    };
    const to = moves[event.key];
    if (!to) return;
    event.preventDefault();
    this.choose(to[0], to[1], true);
  }

  dialogKey(event) {
    if (event.key === 'Escape') {
      event.preventDefault();
      this.close();
      return;
    }
    if (!event.altKey || event.ctrlKey || event.metaKey) return;
    const letter = event.key.toLowerCase();
    const buttons = { u: 'UseTheseSettings', o: 'CopyComparison', c: 'CloseComparison' };
    if (letter === 'n') {
      event.preventDefault();
      this.needBox.focus();
      this.needBox.click();
    } else if (buttons[letter]) {
      event.preventDefault();
      $(buttons[letter]).focus();
      $(buttons[letter]).click();
    }
  }

  useChosen() {
    const { row, column } = this.at;
    const choice = {
      rate: this.comparison.rows[row].rate,
      quality: column,
      alarm: this.comparison.compared === 'alarm',
    };
    this.close();
    this.use(choice);
  }
}
