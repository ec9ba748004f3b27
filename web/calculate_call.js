// One Calculate through the WebAssembly module (web/wasm_exports.cpp), the
// call the page makes on every press: the request's JSON is written straight
// into the module's memory and the answer comes back as texts separated by
// NUL characters, so no JSON document is made or read for the answer. The
// plan's layouts are not made here (calculator.js: plan()).
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// module: the loaded WebAssembly module. Returns calculate(request), which
// gives the response object of CONTRACT.md.
export function bindCalculate(module) {
  return function calculate(request) {
    const json = JSON.stringify(request);
    // UTF-8 takes at most three bytes for each UTF-16 unit.
    const room = json.length * 3;
    const requestAt = module._rc_calculate_request(room);
    const { written } = encoder.encodeInto(json, module.HEAPU8.subarray(requestAt, requestAt + room));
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
