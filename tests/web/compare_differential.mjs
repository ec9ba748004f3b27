// "Compare Settings…" of the page's contract against the command line's
// --compare: for each request with a need (or none), the WebAssembly
// module's comparison (web/compare_contract.cpp) must be the command line's
// JSON byte for byte, its Copy text the command line's text, and every cell
// and mark the page lays out must be the JSON's.

import { cellText } from '../../web/tests/compare_cells.js';

// The need a request is compared with: none, the right kind for its
// question, or now and then the wrong kind (a request error).
function needOf(request, index) {
  const time = 'disk' in request;
  switch (index % 5) {
    case 0: return {};
    case 1: return time ? { 'need-days': String(index % 40) } : { 'need-gb': String(index * 37) };
    case 2: return time ? { 'need-days': String(index % 3), 'need-hours': String(index % 24) } : { 'need-gb': String(index % 100) };
    case 3: return time ? { 'need-days': '0', 'need-hours': String(index % 24) } : { 'need-gb': String(index * 1000) };
    default: return index % 10 === 4 ? (time ? { 'need-gb': '10' } : { 'need-days': '1' }) : {};
  }
}


// module: the loaded WebAssembly module; runCli(args, format): the command
// line's {status, stdout, stderr}. Returns {kind, problems} per request.
export async function compareComparison(module, runCli, request, index) {
  const full = { ...request, ...needOf(request, index) };
  const response = JSON.parse(module.ccall('rc_compare', 'string', ['string'], [JSON.stringify(full)]));
  const [json, text] = await Promise.all([runCli({ ...full, compare: '' }, 'json'), runCli({ ...full, compare: '' }, 'text')]);
  const problems = [];
  const expect = (what, actual, expected) => {
    if (actual !== expected) problems.push(`compare ${what}: page ${JSON.stringify(actual)}, command line ${JSON.stringify(expected)}`);
  };
  if (json.status === 2) {
    expect('error kind', response.error_kind, 'request');
    expect('usage message', `record-calculator: ${response.error}\n`, json.stderr.split('Try ')[0]);
    return { kind: 'compare: request', problems };
  }
  if (json.status === 1) {
    expect('error kind', response.error_kind, 'calculation');
    expect('error text', `record-calculator: ${response.error}\n`, json.stderr);
    return { kind: 'compare: calculation error', problems };
  }
  expect('ok', response.ok, true);
  if (!response.ok) return { kind: 'compare: table', problems };
  expect('JSON', response.json, json.stdout);
  expect('copied text', response.copy.text, text.stdout);
  const want = JSON.parse(json.stdout);
  expect('summary', response.summary, want.summary);
  expect('rows', response.rows.length, want.rows.length);
  want.rows.forEach((row, r) => {
    expect(`row ${r} rate`, response.rows[r]?.rate, row.rate);
    expect(`row ${r} rate text`, response.rows[r]?.rate_text, row.rate_text);
    row.qualities.forEach((cell, q) => {
      const shown = response.rows[r]?.cells[q] ?? {};
      expect(`row ${r} ${cell.quality}`, shown.text, cellText(cell));
      expect(`row ${r} ${cell.quality} best`, shown.best, cell.error === undefined ? cell.best : undefined);
      expect(`row ${r} ${cell.quality} ips`, JSON.stringify(shown.ips), JSON.stringify(cell.ips));
    });
  });
  return { kind: want.summary ? 'compare: table with a need' : 'compare: table', problems };
}
