#pragma once
// What every output of the command line must look like, for the fuzz
// targets of its options and of its batch reader.

#include <string>

namespace fuzz {

// Every line of a batch's output is one whole JSON object: "line" first and
// growing, then either "error" alone or every member of an answer. Returns
// whether any line is an error; aborts on a broken property.
bool CheckBatchOutput(const std::string &out);

} // namespace fuzz
