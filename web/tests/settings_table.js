// The table of settings the browsers set through the page, and the command
// line's answers for the same settings: the oracle is the native program's
// batch (one process for the whole table), never the page's own module.
import { execFileSync } from 'node:child_process';

const QUALITIES = ['Best', 'High', 'Standard', 'Basic'];
const MODES = ['NORMAL', 'DOUBLE', 'INTERLEAVED', 'EXCLUSIVE'];

// A small deterministic generator, so that a failure names a case that
// comes again.
function generator(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return Math.floor((state / 2 ** 32) * n);
  };
}

export const START = {
  firmware: '1.53A', standard: 'NTSC', audio: 'off', audioMode: 'Mono', sampling: '22K',
  cameras: 1, normalRate: '30', normalQuality: 'High', alarmRate: '60', alarmQuality: 'High',
  alarm: [], modes: Array(16).fill('INTERLEAVED'), target: 'time', disk: '10', days: '1', hours: 0,
};

// Each case changes one to four settings of the one before it, as a person
// trying out a recorder does; some rates are typed so that no item matches
// (no normal rate), some disks are 0.
export function makeCases(count, seed) {
  const pick = generator(seed);
  const cases = [];
  let s = structuredClone(START);
  const changes = [
    () => { s.firmware = s.firmware === '1.44A' ? '1.53A' : '1.44A'; },
    () => {
      s.standard = s.standard === 'NTSC' ? 'PAL' : 'NTSC';
      s.normalRate = s.standard === 'NTSC' ? '30' : '25';
      s.alarmRate = s.standard === 'NTSC' ? '60' : '50';
    },
    () => {
      s.audio = ['off', 'on'][pick(2)];
      s.audioMode = ['Stereo', 'Mono'][pick(2)];
      s.sampling = ['8K', '22K', '44K'][pick(3)];
    },
    () => {
      s.cameras = 1 + pick(16);
      s.alarm = [];
    },
    () => {
      const top = s.standard === 'NTSC' ? 60 : 50;
      s.normalRate = pick(8) === 0 ? 'none' : String(1 + pick(top));
    },
    () => { s.normalQuality = QUALITIES[pick(4)]; },
    () => { s.alarmRate = String(1 + pick(s.standard === 'NTSC' ? 60 : 50)); },
    () => { s.alarmQuality = QUALITIES[pick(4)]; },
    () => {
      const camera = 1 + pick(s.cameras);
      s.alarm = s.alarm.includes(camera) ? s.alarm.filter((c) => c !== camera) : [...s.alarm, camera].sort((a, b) => a - b);
    },
    () => { s.modes[pick(s.cameras)] = MODES[pick(4)]; },
    () => {
      s.target = s.target === 'time' ? 'size' : 'time';
      s.disk = '10';
      s.days = '1';
      s.hours = 0;
    },
    () => {
      if (s.target === 'time') s.disk = pick(10) === 0 ? '0' : String(pick(100000));
      else {
        s.days = String(pick(10) === 0 ? pick(100000) : pick(400));
        s.hours = pick(24);
      }
    },
  ];
  for (let i = 0; i < count; i++) {
    const n = 1 + pick(4);
    for (let k = 0; k < n; k++) changes[pick(changes.length)]();
    cases.push(structuredClone(s));
  }
  return cases;
}

// The command line's options for a case.
export function options(c) {
  const o = {
    firmware: c.firmware,
    standard: c.standard,
    audio: c.audio === 'off' ? 'off' : c.audioMode.toLowerCase(),
    sampling: c.sampling,
    cameras: String(c.cameras),
    'normal-rate': c.normalRate,
    'normal-quality': c.normalQuality,
    'alarm-rate': c.alarmRate,
    'alarm-quality': c.alarmQuality,
    alarm: c.alarm.join(','),
    modes: c.modes.slice(0, c.cameras).join(','),
    disk: c.target === 'time' ? c.disk : '',
    days: c.target === 'size' ? c.days : '',
    hours: c.target === 'size' ? String(c.hours) : '',
  };
  return o;
}

const csvCell = (text) => (/[",\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text);

// What the window shows for each case, by the command line's batch: the
// fields and labels by control name, or the error text.
export function expectedTexts(cli, cases, separator = '.') {
  const header = Object.keys(options(cases[0]));
  const csv = [header.join(','), ...cases.map((c) => header.map((h) => csvCell(options(c)[h])).join(','))].join('\n');
  let output;
  try {
    output = execFileSync(cli, ['--batch=-', `--separator=${separator}`], { input: `${csv}\n`, encoding: 'utf8' });
  } catch (error) {
    if (error.status !== 1) throw error; // 1: some rows failed, as some should
    output = error.stdout;
  }
  const lines = output.trim().split('\n').map((line) => JSON.parse(line));
  if (lines.length !== cases.length) throw new Error(`${lines.length} answers for ${cases.length} cases`);
  return lines.map((answer) => {
    if (answer.error !== undefined) return { error: answer.error };
    const fields = {};
    if (answer.days !== undefined) {
      fields.Edit_Day = answer.days;
      fields.Edit_Hr = answer.hours;
      fields.ALabel5 = 'GB(s)';
      fields.ALabel7 = `Hr(s) [+/- ${answer.margin_hours} Hr(s)]`;
    } else {
      fields.Edit_HDD = answer.disk_gb;
      fields.ALabel5 = `GB(s) [+/- ${answer.margin_gb} GB(s)]`;
      fields.ALabel7 = 'Hr(s)';
    }
    for (const camera of answer.cameras) fields[`CamRateEdit${camera.camera}`] = camera.ips;
    return { fields };
  });
}

// Brings the page from case `was` to case `c` with clicks and keys. The
// page's lists and fields are read once, before the case; what was chosen is
// checked by the texts the page then shows.
export async function setCase(driver, was, c) {
  let { lists, fields } = await driver.state();
  const choose = (id, index) => driver.choose(id, index, lists[id]);
  if (c.firmware !== was.firmware) await driver.click(c.firmware === '1.44A' ? '#RB_V1' : '#RB_V2');
  if (c.standard !== was.standard) {
    await choose('ComboBox7', c.standard === 'NTSC' ? 0 : 1);
    ({ lists, fields } = await driver.state()); // the rate lists are filled again
  }
  if (c.audio !== was.audio) await driver.click('#CheckBox1');
  if (c.audio !== 'off') {
    await choose('ComboBox6', ['Stereo', 'Mono'].indexOf(c.audioMode));
    await choose('ComboBox4', ['8K', '22K', '44K'].indexOf(c.sampling));
  }
  if (c.cameras !== was.cameras) await choose('CBox_CAM', c.cameras - 1);
  const ticksCleared = c.cameras !== was.cameras;
  const rateText = c.normalRate === 'none' ? (c.standard === 'NTSC' ? '99' : '55') : c.normalRate;
  if (c.normalRate !== was.normalRate || c.standard !== was.standard) {
    await driver.click('#ComboBox5');
    await driver.chord(['Control'], 'a');
    await driver.type(rateText);
  }
  await choose('ComboBox1', QUALITIES.indexOf(c.normalQuality));
  await choose('CBox_RR', Number(c.alarmRate) - 1);
  await choose('CBox_RQ', QUALITIES.indexOf(c.alarmQuality));
  for (let i = 0; i < c.cameras; i++) {
    const want = c.alarm.includes(i + 1);
    const had = !ticksCleared && was.alarm.includes(i + 1);
    if (want !== had) await driver.click(`#CamAlarmBox${i + 1}`);
    await choose(`CamModeBox${i + 1}`, MODES.indexOf(c.modes[i]));
  }
  if (c.target !== was.target) {
    await driver.click(c.target === 'time' ? '#RB_Time' : '#RB_HDD');
    fields = { ...fields, Edit_HDD: '10', Edit_Day: '1' };
    lists.ComBox_Hr = [0, 24];
  }
  if (c.target === 'time') {
    if (c.disk !== fields.Edit_HDD) await driver.retype('Edit_HDD', c.disk);
  } else {
    if (c.days !== fields.Edit_Day) await driver.retype('Edit_Day', c.days);
    if (lists.ComBox_Hr[0] !== c.hours) {
      await driver.click('#Edit_HDD');
      await driver.key('Tab');
      await driver.chooseInList('ComBox_Hr', c.hours, lists.ComBox_Hr);
    }
  }
  // The lists and fields as the case wants them: a key that went astray
  // fails here, before the texts are compared.
  const now = await driver.state();
  const wanted = {
    ComboBox7: c.standard === 'NTSC' ? 0 : 1, CBox_CAM: c.cameras - 1, ComboBox1: QUALITIES.indexOf(c.normalQuality),
    CBox_RR: Number(c.alarmRate) - 1, CBox_RQ: QUALITIES.indexOf(c.alarmQuality),
    ...(c.target === 'size' ? { ComBox_Hr: c.hours } : {}),
    ...Object.fromEntries(c.modes.slice(0, c.cameras).map((m, i) => [`CamModeBox${i + 1}`, MODES.indexOf(m)])),
  };
  for (const [id, index] of Object.entries(wanted)) {
    if (now.lists[id][0] !== index) throw new Error(`${id}: item ${now.lists[id][0]} chosen, not ${index}`);
  }
  const typed = c.target === 'time' ? ['Edit_HDD', c.disk] : ['Edit_Day', c.days];
  if (now.fields[typed[0]] !== typed[1]) throw new Error(`${typed[0]} reads ${now.fields[typed[0]]}, not ${typed[1]}`);
}

// Every text the calculation writes, for the cameras in use.
export function shownIds(cameras) {
  return ['Edit_Day', 'Edit_Hr', 'Edit_HDD', 'ALabel5', 'ALabel7',
    ...Array.from({ length: cameras }, (_, i) => `CamRateEdit${i + 1}`)];
}
