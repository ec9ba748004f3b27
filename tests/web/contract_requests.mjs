// The requests the contract is compared on: the window's cases worth
// naming, then settings drawn from a fixed generator.

const STANDARDS = { NTSC: 60, PAL: 50 };
const QUALITIES = ['Best', 'High', 'Standard', 'Basic'];
const MODES = ['NORMAL', 'DOUBLE', 'INTERLEAVED', 'EXCLUSIVE'];
const SEPARATORS = [undefined, '.', ',', '\u066B'];

const NAMED = [
  { disk: '10' },
  { days: '1', hours: '0' },
  { disk: '10', cameras: '4', alarm: '1,2,4', modes: 'INTERLEAVED,DOUBLE,INTERLEAVED,NORMAL' },
  { days: '30', hours: '12', cameras: '4', alarm: '1,2,4', separator: ',' },
  { disk: '99999', cameras: '16', standard: 'PAL', alarm: '1,16' },
  { disk: '0' },
  // Typed texts only a paste gets into the field.
  { disk: '' },
  { disk: '1x' },
  { disk: '-5' },
  { days: '' },
  { days: '1e400' },
  { days: '-1' },
  { days: '1,5', separator: ',' },
  { days: '1.5', separator: ',' },
  { days: '2\u066B25', separator: '\u066B' },
  // No normal rate selected, no alarm: a data rate of 0.
  { disk: '10', 'normal-rate': 'none' },
  { disk: '0', 'normal-rate': 'none' },
  { days: '1', 'normal-rate': 'none' },
  { disk: '10', 'normal-rate': 'none', audio: 'stereo', sampling: '44K' },
  // Requests the page's controls cannot make.
  { disk: '10', cameras: '17' },
  { disk: '10', days: '1' },
  { disk: '10', hours: '3' },
  { disk: '10', 'normal-rate': '55', standard: 'PAL' },
  { disk: '10', alarm: '2' },
  { disk: '10', separator: ' ' },
];

// A small deterministic generator (the same every run).
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state;
  };
  return {
    below: (n) => Math.floor((next() / 2 ** 32) * n),
    pick(list) {
      return list[this.below(list.length)];
    },
  };
}

function drawn(random) {
  const standard = random.pick(Object.keys(STANDARDS));
  const top = STANDARDS[standard];
  const cameras = 1 + random.below(16);
  const request = {
    firmware: random.pick(['1.44A', '1.53A & Up', '1.53A']),
    standard,
    audio: random.pick(['off', 'mono', 'stereo']),
    sampling: random.pick(['8K', '22K', '44K']),
    cameras: String(cameras),
    'normal-rate': random.below(20) === 0 ? 'none' : String(1 + random.below(top)),
    'normal-quality': random.pick(QUALITIES),
    'alarm-rate': String(1 + random.below(top)),
    'alarm-quality': random.pick(QUALITIES),
  };
  const alarm = [];
  const modes = [];
  for (let camera = 1; camera <= cameras; camera += 1) {
    if (random.below(3) === 0) alarm.push(camera);
    modes.push(random.pick(MODES));
  }
  request.alarm = alarm.join(',');
  request.modes = modes.join(',');
  const separator = random.pick(SEPARATORS);
  if (separator !== undefined) request.separator = separator;
  if (random.below(2) === 0) {
    request.disk = String(random.pick([0, 1, 10, 80, 500, 2000, 99999, random.below(100000)]));
  } else {
    const whole = random.pick([0, 1, 7, 30, 365, 99999, random.below(1000)]);
    const tenths = random.below(3) === 0 ? `${separator ?? '.'}${random.below(100)}` : '';
    request.days = `${whole}${tenths}`;
    request.hours = String(random.below(24));
  }
  return request;
}

export function* requests() {
  yield* NAMED;
  const random = generator(25);
  for (let i = 0; i < 300; i += 1) yield drawn(random);
}
