// One Calculate through the WebAssembly module (web/wasm_exports.cpp), the
// call the page makes on every press: the request is written straight into
// the module's memory as its members' names and values separated by NUL
// characters, and the answer comes back the same way, so no JSON is written
// or read on either side. The plan's layouts are not made here
// (calculator.js: plan()).
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// module: the loaded WebAssembly module. Returns calculate(request), which
// gives the response object of CONTRACT.md.
// The request as web::Calculate reads it without parsing: NUL, then each
// member's name and value, each followed by NUL. A request whose members are
// not all texts without NUL goes as JSON, and the module names the fault.
function requestText(request) {
  let text = '\0';
  for (const name of Object.keys(request)) {
    const value = request[name];
    if (value === undefined) continue; // as JSON leaves it out
    if (typeof value !== 'string' || value.includes('\0') || name.includes('\0')) return JSON.stringify(request);
    text += `${name}\0${value}\0`;
  }
  return text;
}

export function bindCalculate(module) {
  return function calculate(request) {
    const text = requestText(request);
    // UTF-8 takes at most three bytes for each UTF-16 unit.
    const room = text.length * 3;
    const requestAt = module._rc_calculate_request(room);
    const { written } = encoder.encodeInto(text, module.HEAPU8.subarray(requestAt, requestAt + room));
    const answerAt = module._rc_calculate(written);
    // Read after the call: the module's memory may have grown.
    const answer = module.HEAPU8.subarray(answerAt, answerAt + module._rc_calculate_answer_size());
    const parts = decoder.decode(answer).split('\0');
    if (parts[0] !== 'ok') return { ok: false, error_kind: parts[0], error: parts.slice(1).join('\0') };
    const fields = {};
    const rates = [];
    for (let i = 1; i < parts.length; i += 2) {
      fields[parts[i]] = parts[i + 1];
      if (parts[i].startsWith('CamRateEdit')) rates.push(parts[i + 1]);
    }
    return { ok: true, fields, rates };
  };
}
