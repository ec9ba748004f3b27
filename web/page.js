// The calculator's window as a page. The page keeps the window's controls
// and input rules; every figure and text it shows comes from the one
// calculation (calculator.js), which gets the settings as the command line's
// options and answers with the window's texts.

import { calculate, compare, lists, plan, today } from './calculator.js';
import { CompareDialog } from './compare_dialog.js';
import { AboutDialog, ErrorBox } from './dialogs.js';
import { MenuBar } from './menu.js';
import { copyPlan, downloadJson, layOutPlanPage } from './plan_output.js';
import { browserSeparator } from './separator.js';
import { TypeAheadList } from './type_ahead.js';
import { makeTypedField } from './typed_fields.js';

const $ = (id) => document.getElementById(id);
const range = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => String(from + i));

const texts = lists();
const CAMERA_ROWS = texts.cameras;
let separator = browserSeparator();
window.addEventListener('languagechange', () => {
  separator = browserSeparator();
});

// Firefox would restore the controls' last states on a reload without
// running their handlers: the page always starts as the window does.
const fresh = (control) => {
  control.autocomplete = 'off';
  return control;
};

function fillSelect(select, items, index) {
  select.replaceChildren(...items.map((text) => new Option(text, text)));
  select.selectedIndex = index;
}

// ---- the controls and their starting state ----
const ComboBox5 = new TypeAheadList($('ComboBox5'), $('ComboBox5Drop'), $('ComboBox5List'));
const start = texts.defaults;
const at = (list, text) => list.indexOf(text);
fillSelect($('ComboBox7'), texts.standard, at(texts.standard, start.standard));
fillSelect($('ComboBox6'), texts['audio-mode'], at(texts['audio-mode'], start['audio-mode']));
fillSelect($('ComboBox4'), texts.sampling, at(texts.sampling, start.sampling));
fillSelect($('CBox_CAM'), range(1, CAMERA_ROWS), Number(start.cameras) - 1);
fillSelect($('ComboBox1'), texts.quality, at(texts.quality, start['normal-quality']));
fillSelect($('CBox_RQ'), texts.quality, at(texts.quality, start['alarm-quality']));
fillSelect($('ComBox_Hr'), range(0, texts.hours), Number(start.hours));

// Fills both rate lists for the standard chosen (NTSC: 1 to 60 with 30 and
// 60 selected; PAL: 1 to 50 with 25 and 50), whatever was chosen before.
function fillRateLists() {
  const rates = texts.rates[$('ComboBox7').value];
  ComboBox5.fill(range(1, rates.top), Number(rates.normal) - 1);
  fillSelect($('CBox_RR'), range(1, rates.top), Number(rates.alarm) - 1);
}
fillRateLists();

// ---- camera rows ----
const rows = [];
for (let i = 0; i < CAMERA_ROWS; i++) {
  const camera = `CAM${i + 1}`;
  const tr = document.createElement('tr');
  tr.hidden = true;
  const label = document.createElement('td');
  label.id = `CamLabel${i + 1}`;
  label.textContent = camera;
  const mode = fresh(document.createElement('select'));
  mode.id = `CamModeBox${i + 1}`;
  mode.className = 'cam-mode';
  mode.setAttribute('aria-label', `${camera} alarm record mode`);
  fillSelect(mode, texts.modes, at(texts.modes, start.mode));
  const alarm = fresh(document.createElement('input'));
  alarm.type = 'checkbox';
  alarm.id = `CamAlarmBox${i + 1}`;
  alarm.className = 'cam-alarm';
  alarm.setAttribute('aria-label', `${camera} alarm active`);
  alarm.addEventListener('change', countAlarms);
  const rate = fresh(document.createElement('input'));
  rate.type = 'text';
  rate.id = `CamRateEdit${i + 1}`;
  rate.className = 'cam-rate';
  rate.readOnly = true;
  rate.tabIndex = -1;
  rate.setAttribute('aria-label', `${camera} images per second`);
  const cells = [mode, alarm, rate].map((control) => {
    const td = document.createElement('td');
    td.append(control);
    return td;
  });
  tr.append(label, ...cells);
  $('CamRows').append(tr);
  rows.push({ tr, mode, alarm, rate });
}

const camerasInUse = () => $('CBox_CAM').selectedIndex + 1;
let alarmCount = 0;

// The labels of the pair of settings in use are red: the normal ones while
// no camera's alarm is active, the alarm ones as soon as one is.
function countAlarms() {
  alarmCount = rows.slice(0, camerasInUse()).filter((row) => row.alarm.checked).length;
  const alarmInUse = alarmCount > 0;
  for (const id of ['GLabel6', 'GLabel7', 'GLabelB']) {
    $(id).classList.toggle('in-use', !alarmInUse);
    $(id).classList.toggle('not-in-use', alarmInUse);
  }
  for (const id of ['GLabel8', 'GLabel9', 'GLabelC']) {
    $(id).classList.toggle('in-use', alarmInUse);
    $(id).classList.toggle('not-in-use', !alarmInUse);
  }
}

// Shows the rows in use; every tick and every rate is cleared, the modes
// stay. Unticking a ticked box counts the alarms again, as a tick does.
function showCameraRows() {
  const n = camerasInUse();
  let unticked = false;
  rows.forEach((row, i) => {
    row.tr.hidden = i >= n;
    unticked ||= row.alarm.checked;
    row.alarm.checked = false;
    row.rate.value = '';
  });
  if (unticked) countAlarms();
}
showCameraRows();
$('CBox_CAM').addEventListener('change', showCameraRows);

// ---- input rules ----
$('ComboBox7').addEventListener('change', fillRateLists);

function enableAudio() {
  const on = $('CheckBox1').checked;
  for (const id of ['ComboBox4', 'ComboBox6']) $(id).disabled = !on;
  for (const id of ['GLabel3', 'GLabel4', 'GLabelA']) $(id).classList.toggle('disabled', !on);
}
enableAudio();
$('CheckBox1').addEventListener('change', enableAudio);

const recordTime = () => $('RB_Time').checked;

// Which field is typed into and which shows the result; the result labels
// keep the last calculation's margins.
function switchTarget() {
  const time = recordTime();
  const [input, result] = time ? [$('Edit_HDD'), $('Edit_Day')] : [$('Edit_Day'), $('Edit_HDD')];
  input.readOnly = false;
  result.readOnly = true;
  input.classList.replace('result-field', 'input-field');
  result.classList.replace('input-field', 'result-field');
  $('Edit_Hr').hidden = !time;
  $('ComBox_Hr').hidden = time;
  if (time) {
    $('Edit_HDD').value = '10';
    $('ComBox_Hr').selectedIndex = 0;
  } else {
    $('Edit_Day').value = '1';
    $('Edit_Hr').value = '0';
  }
}
$('RB_Time').addEventListener('change', switchTarget);
$('RB_HDD').addEventListener('change', switchTarget);

const background = [$('Calculator')];
const about = new AboutDialog($('Form2'), background, $('Form2Bar'), $('Form2Close'));
const errorBox = new ErrorBox($('ErrorBox'), background, $('ErrorText'), $('ErrorOk'));
const dialogs = [$('Form2'), $('ErrorBox'), $('CompareDialog')];
makeTypedField($('Edit_HDD'), () => recordTime(), dialogs);
makeTypedField($('Edit_Day'), () => !recordTime(), dialogs);

// ---- Calculate ----

// The settings as the command line's options.
function request() {
  const n = camerasInUse();
  const inUse = rows.slice(0, n);
  const options = {
    firmware: $('RB_V1').checked ? '1.44A' : '1.53A',
    standard: $('ComboBox7').value,
    audio: $('CheckBox1').checked ? $('ComboBox6').value.toLowerCase() : 'off',
    sampling: $('ComboBox4').value,
    cameras: String(n),
    'normal-rate': ComboBox5.selectedIndex < 0 ? 'none' : String(ComboBox5.selectedIndex + 1),
    'normal-quality': $('ComboBox1').value,
    'alarm-rate': $('CBox_RR').value,
    'alarm-quality': $('CBox_RQ').value,
    alarm: inUse.flatMap((row, i) => (row.alarm.checked ? [String(i + 1)] : [])).join(','),
    modes: inUse.map((row) => row.mode.value).join(','),
    separator,
  };
  if (recordTime()) options.disk = $('Edit_HDD').value;
  else Object.assign(options, { days: $('Edit_Day').value, hours: $('ComBox_Hr').value });
  return options;
}

// Runs the calculation and writes its texts into the page, in the window's
// order; an error is shown and the page keeps what the calculation did not
// write. Returns the answer, or null after an error.
function runCalculate() {
  let answer;
  try {
    answer = calculate(request());
  } catch (error) {
    errorBox.showError(String(error?.message ?? error));
    return null;
  }
  for (const [id, text] of Object.entries(answer.fields ?? {})) {
    const control = $(id);
    if ('value' in control && control.tagName === 'INPUT') control.value = text;
    else control.textContent = text;
  }
  if (!answer.ok) {
    errorBox.showError(answer.error);
    return null;
  }
  return answer;
}
$('AButton').addEventListener('click', runCalculate);

// ---- the Plan menu and About ----
const status = (text) => {
  $('Status').textContent = text;
};

// Calculate, then the plan of the same settings for Copy, Print and
// Download JSON: the plan's layouts are made only for these. Returns the
// plan (CONTRACT.md), or null after an error, which is shown.
function calculatePlan() {
  if (!runCalculate()) return null;
  try {
    const answer = plan(request(), today());
    if (answer.ok) return answer.plan;
    errorBox.showError(answer.error);
  } catch (error) {
    errorBox.showError(String(error?.message ?? error));
  }
  return null;
}

// Puts a text and its HTML on the clipboard; a refusal shows the error box.
async function copyTexts(texts, done) {
  try {
    await copyPlan(texts);
    status(done);
  } catch (error) {
    errorBox.showError(String(error?.message ?? error));
  }
}

async function copyPlanItem() {
  const calculated = calculatePlan();
  if (!calculated) return;
  await copyTexts(calculated, 'Plan copied.');
}

function printPlanItem() {
  const calculated = calculatePlan();
  if (!calculated) return;
  layOutPlanPage($('PlanPage'), calculated, separator, today());
  window.print();
}

function downloadJsonItem() {
  const calculated = calculatePlan();
  if (!calculated) return;
  downloadJson(calculated, today());
}

// Calculates first, as the window's Plan items do: an error shows the
// error box and no comparison opens. "Use These Settings" puts the chosen
// rate and quality into the pair the comparison compared and calculates.
const compareDialog = new CompareDialog($('CompareDialog'), background, {
  compare,
  use({ rate, quality, alarm }) {
    if (alarm) $('CBox_RR').selectedIndex = rate - 1;
    else ComboBox5.setIndex(rate - 1, true);
    $(alarm ? 'CBox_RQ' : 'ComboBox1').selectedIndex = quality;
    runCalculate();
  },
  copy: (texts) => copyTexts(texts, 'Comparison copied.'),
});

function compareSettingsItem() {
  const answer = runCalculate();
  if (!answer) return;
  // Chosen from the menu: the focus comes back to the menu bar.
  if ($('PlanMenu').contains(document.activeElement)) $('Plan1').focus();
  try {
    compareDialog.open(request());
  } catch (error) {
    errorBox.showError(String(error?.message ?? error));
  }
}

const menuItems = [
  { element: $('CopyPlan1'), letter: 'c', run: copyPlanItem },
  { element: $('PrintPlan1'), letter: 'r', run: printPlanItem },
  { element: $('DownloadJson1'), letter: 'j', run: downloadJsonItem },
  { element: $('CompareSettings1'), letter: 'm', run: compareSettingsItem },
];
const key = (letter, shift) => (event) =>
  (event.ctrlKey || event.metaKey) && !event.altKey && event.shiftKey === shift &&
  event.key.toLowerCase() === letter;
new MenuBar({
  bar: $('MainMenu1'),
  planButton: $('Plan1'),
  planMenu: $('PlanMenu'),
  aboutItem: $('About1'),
  items: menuItems,
  shortcuts: [
    { matches: key('c', true), run: copyPlanItem },
    { matches: key('p', false), run: printPlanItem },
    { matches: key('j', true), run: downloadJsonItem },
    { matches: key('m', false), run: compareSettingsItem },
  ].map((shortcut) => ({
    matches: (event) => !about.isOpen && !errorBox.isOpen && !compareDialog.isOpen && shortcut.matches(event),
    run: shortcut.run,
  })),
});
$('About1').addEventListener('click', () => about.show());

// Printing from the browser's own menu prints the plan of the page as it
// is; a calculation that fails leaves the last plan laid out.
window.addEventListener('beforeprint', () => {
  try {
    const answer = plan(request(), today());
    if (answer.ok) layOutPlanPage($('PlanPage'), answer.plan, separator, today());
  } catch {
    // the last plan stays
  }
});

document.documentElement.dataset.ready = 'true';
