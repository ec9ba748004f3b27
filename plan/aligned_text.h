#pragma once
// Aligned plain-text columns, measured in characters rather than bytes, for
// the plan's and the comparison's text layouts.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plan {

// Characters on the screen: UTF-8 continuation bytes take no column.
inline std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  }));
}

// Cells padded to the widths with two blanks between columns; the last cell
// is not padded, so no line ends in blanks.
template <class Cells>
void AppendAligned(std::string &out, const Cells &cells, const std::vector<std::size_t> &widths) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    line += cells[i];
    if (i + 1 < cells.size())
      line.append(widths[i] - Columns(cells[i]) + 2, ' ');
  }
  out += line;
  out += '\n';
}

} // namespace plan
