// The contract (web/page_contract.h) as the C functions the WebAssembly
// module exports; web/calculator.js calls them. Each returns its text in a
// buffer that stays valid until the next call of the same function.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>

#include "web/compare_contract.h"
#include "web/page_contract.h"

namespace {

// Calculate's request and answer pass through two buffers of the module's
// own, without a JSON document for the answer: web/calculate_call.js writes
// the request's UTF-8 into the one and reads the answer from the other.
std::string calculateRequest;
std::string calculateAnswer;

} // namespace

extern "C" {

// Room for a request of up to `size` bytes; calculate_call.js writes it there.
EMSCRIPTEN_KEEPALIVE char *rc_calculate_request(std::size_t size) {
  calculateRequest.resize(size);
  return calculateRequest.data();
}

// Calculates the request of `size` bytes in the buffer above, in either
// form web::Calculate reads. The answer's text is
// "ok", then each field's name and text; or the error kind and the error
// text; all separated by NUL characters (the error text last, as it may hold
// any character). Its length: rc_calculate_answer_size().
EMSCRIPTEN_KEEPALIVE const char *rc_calculate(std::size_t size) {
  calculateRequest.resize(size);
  const web::TCalculateAnswer answer = web::Calculate(calculateRequest);
  calculateAnswer.clear();
  if (!answer.Ok) {
    calculateAnswer.append(answer.ErrorKind).push_back('\0');
    calculateAnswer.append(answer.Error);
    return calculateAnswer.data();
  }
  calculateAnswer.append("ok");
  for (const auto &[name, text] : answer.Fields) {
    calculateAnswer.push_back('\0');
    calculateAnswer.append(name).push_back('\0');
    calculateAnswer.append(text);
  }
  return calculateAnswer.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t rc_calculate_answer_size() { return calculateAnswer.size(); }

EMSCRIPTEN_KEEPALIVE const char *rc_plan(const char *requestJson, const char *date) {
  static std::string response;
  response = web::Plan(requestJson, date);
  return response.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *rc_lists() {
  static std::string lists;
  lists = web::Lists();
  return lists.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *rc_compare(const char *requestJson) {
  static std::string response;
  response = web::Compare(requestJson);
  return response.c_str();
}

} // extern "C"
