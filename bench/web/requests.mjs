// The benchmarks' requests: the settings of bench/calc_bench.cpp (audio
// stereo 44K, the cameras in a mix of alarm modes, 4321 GB or 32 days 7
// hours) in the contract's option names, so that the figures stand beside
// its native calc::Calculate. The names are calc_bench's.
export function benchRequest(cameras, target) {
  const pattern = [[true, 'INTERLEAVED'], [true, 'DOUBLE'], [false, 'INTERLEAVED'], [true, 'NORMAL']];
  const alarm = [];
  const modes = [];
  for (let i = 0; i < cameras; i += 1) {
    if (pattern[i % 4][0]) alarm.push(i + 1);
    modes.push(pattern[i % 4][1]);
  }
  const common = { audio: 'stereo', sampling: '44K', cameras: String(cameras), alarm: alarm.join(','), modes: modes.join(',') };
  return target === 'RecordTime' ? { ...common, disk: '4321' } : { ...common, days: '32', hours: '7' };
}

// calc_bench's cases: its name, the cameras and the question.
export const BENCH_CASES = [
  ['RecordTime_1Camera', 1, 'RecordTime'],
  ['RecordTime_16Cameras', 16, 'RecordTime'],
  ['DiskSize_1Camera', 1, 'DiskSize'],
  ['DiskSize_16Cameras', 16, 'DiskSize'],
].map(([name, cameras, target]) => ({ name, request: benchRequest(cameras, target) }));
