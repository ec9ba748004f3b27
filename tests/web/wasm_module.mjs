// Loads the page's WebAssembly module under Node: the module
// (record-calculator-wasm.mjs) and the WebAssembly file beside it, whose
// bytes it is handed, as the page hands them over (web/calculator.js).
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

export async function loadCalculatorModule(modulePath) {
  const { default: createCalculatorModule } = await import(pathToFileURL(modulePath).href);
  return createCalculatorModule({ wasmBinary: readFileSync(modulePath.replace(/\.mjs$/, '.wasm')) });
}
