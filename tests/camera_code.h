#pragma once
// Settings from a short camera code, one letter per camera in use, in
// camera order, for the calculation tests and the text dump:
//   X alarm-active EXCLUSIVE   I alarm-active INTERLEAVED
//   D alarm-active DOUBLE      N alarm-active NORMAL
//   7 alarm-active in the unlisted mode 7
//   - not alarm-active (preset mode INTERLEAVED)
//   x not alarm-active, mode EXCLUSIVE
// Sets CameraCount to the number of letters; the other cameras keep what
// they had. An unknown letter, or more letters than cameras, is a mistake in
// the test and throws std::invalid_argument.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/recording.h"

namespace camera_code {

inline calc::TRecordSettings WithCameras(calc::TRecordSettings s, std::string_view code) {
  if (code.size() > s.Cameras.size())
    throw std::invalid_argument("camera code longer than the cameras: " + std::string(code));
  s.CameraCount = static_cast<int>(code.size());
  for (std::size_t i = 0; i < code.size(); ++i) {
    calc::TCameraSetting &cam = s.Cameras[i];
    switch (code[i]) {
    case 'X':
      cam = {true, calc::amExclusive};
      break;
    case 'I':
      cam = {true, calc::amInterleaved};
      break;
    case 'D':
      cam = {true, calc::amDouble};
      break;
    case 'N':
      cam = {true, calc::amNormal};
      break;
    case '7':
      cam = {true, static_cast<calc::TAlarmRecordMode>(7)};
      break;
    case '-':
      cam = {false, calc::amInterleaved};
      break;
    case 'x':
      cam = {false, calc::amExclusive};
      break;
    default:
      throw std::invalid_argument("unknown camera code letter in " + std::string(code));
    }
  }
  return s;
}

} // namespace camera_code
