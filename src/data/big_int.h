#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace quillmart {

using BigInt = boost::multiprecision::cpp_int;

}  // namespace quillmart
