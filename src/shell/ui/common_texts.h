/*
 * Names the text ids 100001 to 100010, so that screens share one constant for a word such as the
 * label of a collect button.
 */
#pragma once

#include "data/text_id.h"

/// Words that many screens use.
namespace quillmart::texts {

constexpr TextId kOk{100001};
constexpr TextId kCancel{100002};
constexpr TextId kCollect{100003};
constexpr TextId kClose{100004};
constexpr TextId kNotice{100005};
constexpr TextId kBack{100006};
constexpr TextId kUpgrade{100007};
constexpr TextId kMax{100008};
constexpr TextId kFree{100009};
constexpr TextId kWatchVideo{100010};

}  // namespace quillmart::texts
