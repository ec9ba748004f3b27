// The contract (web/page_contract.h) as the two C functions the WebAssembly
// module exports; web/calculator.js calls them. Each returns its text in a
// buffer that stays valid until the next call of the same function.

#include <emscripten/emscripten.h>

#include <string>

#include "web/compare_contract.h"
#include "web/page_contract.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE const char *rc_calculate(const char *requestJson, const char *date) {
  static std::string response;
  response = web::Calculate(requestJson, date);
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
