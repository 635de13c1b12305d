#pragma once

#include <string>
#include <string_view>

namespace Morwick {

/// Puts text that has right-to-left words, such as Hebrew or Arabic, in the order in which labels, which lay out left
/// to right, show it as it is read. Each line takes the direction of its first letter that has one. Right-to-left runs
/// turn round, and so do the brackets in them; numbers and left-to-right words among them keep their order, and marks
/// stay on their letters. Arabic letters are not joined. Text without right-to-left letters comes back as it is.
std::string InDisplayOrder(std::string_view text);

}  // namespace Morwick
