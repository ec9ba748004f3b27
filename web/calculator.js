// The page's one door to the calculation: loads the WebAssembly module
// (built from the program's C++ sources) and calls its contract. Every text
// the page shows comes from here; see CONTRACT.md.
import createCalculatorModule from './record-calculator-wasm.mjs';

// Every current browser runs modules with a top-level await: whatever
// imports this module runs once the calculation is loaded and can call it
// straight away.
const module = await createCalculatorModule();

function call(name, argTypes, args) {
  return JSON.parse(module.ccall(name, 'string', argTypes, args));
}

// Today in the user's time zone as YYYY-MM-DD, the date of a plan's header.
export function today(now = new Date()) {
  const two = (n) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

// request: the command line's options without dashes, each a string, for
// example {disk: '10', cameras: '4', alarm: '1,2', separator: ','}.
// Returns the response object of CONTRACT.md.
export function calculate(request, date = today()) {
  return call('rc_calculate', ['string', 'string'], [JSON.stringify(request), date]);
}

// The window's lists and starting state (CONTRACT.md).
export function lists() {
  return call('rc_lists', [], []);
}

// "Compare Settings…": the request as for calculate(), plus the need in
// --compare's option names ('need-days', 'need-hours' or 'need-gb').
// Returns the comparison object of CONTRACT.md.
export function compare(request) {
  return call('rc_compare', ['string'], [JSON.stringify(request)]);
}
