// One Calculate through the WebAssembly module (web/wasm_exports.cpp), the
// call the page makes on every press: the request is written straight into
// the module's memory as its members' names and values separated by NUL
// characters, and the answer comes back as the fields' texts the same way,
// so no JSON is written or read on either side. The fields' names come
// from the module once for each layout of an answer (the question and the
// cameras in use). The plan's layouts are not made here (calculator.js:
// plan()).
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The request as web::Calculate reads it without parsing: NUL, then each
// member's name and value, each followed by NUL. A request whose members are
// not all texts without NUL goes as JSON, and the module names the fault.
function requestText(request) {
  let text = '\0';
  for (const name in request) {
    if (!Object.hasOwn(request, name)) continue;
    const value = request[name];
    if (value === undefined) continue; // as JSON leaves it out
    if (typeof value !== 'string' || value.includes('\0') || name.includes('\0')) return JSON.stringify(request);
    text += `${name}\0${value}\0`;
  }
  return text;
}

// module: the loaded WebAssembly module. Returns calculate(request), which
// gives the response object of CONTRACT.md.
export function bindCalculate(module) {
  // Where the module leaves each answer's address, length and layout.
  const resultAt = module._rc_calculate_result() >> 2;
  // The request's room in the module's memory, and a view of it that holds
  // until the room or the memory changes.
  let room = 0;
  let requestAt = 0;
  let requestView = null;
  // Layout to its fields' names and where the camera rates begin.
  const layouts = new Map();
  function layout(number) {
    let known = layouts.get(number);
    if (!known) {
      const names = module.ccall('rc_calculate_names', 'string', ['number'], [number]).split(',');
      known = { names, rates: names.findIndex((name) => name.startsWith('CamRateEdit')) };
      if (known.rates < 0) known.rates = names.length;
      layouts.set(number, known);
    }
    return known;
  }

  return function calculate(request) {
    const text = requestText(request);
    // UTF-8 takes at most three bytes for each UTF-16 unit.
    const needed = text.length * 3;
    if (needed > room) {
      room = Math.max(needed, 1024);
      requestAt = module._rc_calculate_request(room);
      requestView = null;
    }
    if (requestView === null || requestView.buffer !== module.HEAPU8.buffer) {
      requestView = module.HEAPU8.subarray(requestAt, requestAt + room);
    }
    module._rc_calculate(encoder.encodeInto(text, requestView).written);
    // Read after the call: the module's memory may have grown.
    const heap = module.HEAPU8;
    const result = module.HEAPU32;
    const answerAt = result[resultAt];
    const parts = decoder.decode(heap.subarray(answerAt, answerAt + result[resultAt + 1])).split('\0');
    if (parts[0] !== 'ok') return { ok: false, error_kind: parts[0], error: parts.slice(1).join('\0') };
    const { names, rates } = layout(result[resultAt + 2]);
    const fields = {};
    for (let i = 0; i < names.length; i += 1) fields[names[i]] = parts[i + 1];
    return { ok: true, fields, rates: parts.slice(rates + 1) };
  };
}
