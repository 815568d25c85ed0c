#pragma once
// Whether the labels of the scene that stands fit their texts in every language of the text table:
// a popup's message label spans its frame, and a label showing a text of the table (or localized
// from a key) prints that text, in each language, within its own box and its popup's frame.

#include <string>
#include <vector>

namespace testsupport {

// One line per misfit: the label's object path, the text's key and language, and what runs over.
std::vector<std::string> LabelMisfits();

}  // namespace testsupport
