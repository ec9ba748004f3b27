// The page's one door to the calculation: loads the WebAssembly module
// (built from the program's C++ sources) and calls its contract. Every text
// the page shows comes from here; see CONTRACT.md.
import { bindCalculate } from './calculate_call.js';
import createCalculatorModule from './record-calculator-wasm.mjs';
import wasmBase64 from './record-calculator-wasm-binary.js';

// The module's WebAssembly, inlined by the page's build as base64, decoded
// here: left to itself the module would fetch it.
function wasmBytes() {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(wasmBase64);
  const text = atob(wasmBase64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// The module's WebAssembly compiled and instantiated at once, while the
// page's script runs: while a compilation in the background was awaited, the
// browser rendered the page without its controls first, and the first
// Calculate came tens of milliseconds later. A browser that will not compile
// it here gets it in the background.
function instantiateWasm(imports, receiveInstance) {
  const bytes = wasmBytes();
  let compiled;
  try {
    compiled = new WebAssembly.Module(bytes);
  } catch {
    WebAssembly.instantiate(bytes, imports).then(({ instance, module: wasm }) => receiveInstance(instance, wasm));
    return {};
  }
  const instance = new WebAssembly.Instance(compiled, imports);
  receiveInstance(instance, compiled);
  return instance.exports;
}

// Every current browser runs modules with a top-level await: whatever
// imports this module runs once the calculation is loaded and can call it
// straight away.
const module = await createCalculatorModule({ instantiateWasm });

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
// Returns what the window's Calculate shows (CONTRACT.md).
export const calculate = bindCalculate(module);

// The plan of the same request: its text, HTML and JSON, for Copy, Print and
// Download JSON (CONTRACT.md).
export function plan(request, date = today()) {
  return call('rc_plan', ['string', 'string'], [JSON.stringify(request), date]);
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
