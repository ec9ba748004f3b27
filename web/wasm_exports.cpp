// The contract (web/page_contract.h) as the C functions the WebAssembly
// module exports; web/calculator.js calls them. Each returns its text in a
// buffer that stays valid until the next call of the same function.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "web/compare_contract.h"
#include "web/page_contract.h"

namespace {

// A buffer of the module's own that keeps its room from call to call, so
// that a Calculate allocates nothing for its request or its answer.
class TBuffer {
public:
  char *Room(std::size_t size) {
    if (size > room_) {
      room_ = std::max(size, 2 * room_);
      data_ = std::make_unique<char[]>(room_);
    }
    return data_.get();
  }
  void Clear() { size_ = 0; }
  void Put(std::string_view text) {
    if (size_ + text.size() > room_) {
      const std::size_t room = std::max(size_ + text.size(), 2 * room_);
      std::unique_ptr<char[]> grown = std::make_unique<char[]>(room);
      std::memcpy(grown.get(), data_.get(), size_);
      data_ = std::move(grown);
      room_ = room;
    }
    std::memcpy(data_.get() + size_, text.data(), text.size());
    size_ += text.size();
  }
  const char *Data() const { return data_.get(); }
  std::size_t Size() const { return size_; }

private:
  std::unique_ptr<char[]> data_;
  std::size_t room_ = 0;
  std::size_t size_ = 0;
};

// Calculate's request and answer: web/calculate_call.js writes the
// request's UTF-8 into the one and reads the answer from the other.
TBuffer calculateRequest;
TBuffer calculateAnswer;

// What calculate_call.js reads after each Calculate, from the module's
// memory: the answer's address and length in bytes, and its layout
// (rc_calculate_names).
struct TCalculateResult {
  std::uint32_t Answer;
  std::uint32_t Size;
  std::uint32_t Layout;
} calculateResult;

// The layout of an answer's fields: the question and the cameras in use.
std::uint32_t Layout(calc::TCalcTarget target, std::size_t cameras) {
  return static_cast<std::uint32_t>(target) * (calc::kMaxCameras + 1) +
         static_cast<std::uint32_t>(cameras);
}

std::string fieldNames;

} // namespace

extern "C" {

// Room for a request of up to `size` bytes; calculate_call.js writes it
// there, and keeps writing there while its requests fit.
EMSCRIPTEN_KEEPALIVE char *rc_calculate_request(std::size_t size) {
  return calculateRequest.Room(size);
}

// Where rc_calculate leaves its result (TCalculateResult, three 32-bit
// numbers).
EMSCRIPTEN_KEEPALIVE const TCalculateResult *rc_calculate_result() { return &calculateResult; }

// Calculates the request of `size` bytes in the request's buffer, in either
// form web::Calculate reads. The answer's text is "ok", then the text of
// each field of the answer's layout, in its order; or the error kind and
// the error text; all separated by NUL characters (the error text last, as
// it may hold any character).
EMSCRIPTEN_KEEPALIVE void rc_calculate(std::size_t size) {
  const web::TCalculateAnswer answer =
      web::Calculate(std::string_view(calculateRequest.Room(size), size));
  calculateAnswer.Clear();
  if (!answer.Ok) {
    calculateAnswer.Put(answer.ErrorKind);
    calculateAnswer.Put(std::string_view("", 1));
    calculateAnswer.Put(answer.Error);
    calculateResult.Layout = 0;
  } else {
    calculateAnswer.Put("ok");
    for (const auto &field : answer.Fields) {
      calculateAnswer.Put(std::string_view("", 1));
      calculateAnswer.Put(field.second);
    }
    const std::size_t cameras = answer.Fields.size() - web::FieldNames(answer.Target, 0).size();
    calculateResult.Layout = Layout(answer.Target, cameras);
  }
  calculateResult.Answer =
      static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(calculateAnswer.Data()));
  calculateResult.Size = static_cast<std::uint32_t>(calculateAnswer.Size());
}

// The names of a layout's fields (web::FieldNames), separated by commas:
// calculate_call.js asks once for each layout it meets.
EMSCRIPTEN_KEEPALIVE const char *rc_calculate_names(std::uint32_t layout) {
  const auto target = static_cast<calc::TCalcTarget>(layout / (calc::kMaxCameras + 1));
  const auto cameras = static_cast<int>(layout % (calc::kMaxCameras + 1));
  fieldNames.clear();
  for (std::string_view name : web::FieldNames(target, cameras))
    fieldNames.append(fieldNames.empty() ? "" : ",").append(name);
  return fieldNames.c_str();
}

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
