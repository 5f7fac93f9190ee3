# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT, a source file whose builtInModel() is the text of IN (empty when IN is
# missing, as before the first training). The text goes in pieces of under 64 KiB, the
# longest string literal a compiler must take.
set(text "")
if(EXISTS "${IN}")
  file(READ "${IN}" text)
endif()
string(LENGTH "${text}" length)
set(pieces "")
set(at 0)
while(at LESS length)
  string(SUBSTRING "${text}" ${at} 60000 piece)
  string(APPEND pieces "    R\"gwmodel(${piece})gwmodel\",\n")
  math(EXPR at "${at} + 60000")
endwhile()
file(WRITE "${OUT}.new" "// Made from data/digits/model.yml at build time.
#include \"picture/digits.h\"

#include <string>

namespace gw::digits {

std::string_view builtInModel() {
    static const char* const kPieces[] = {
${pieces}    };
    static const std::string text = [] {
        std::string whole;
        for (const char* piece : kPieces) whole += piece;
        return whole;
    }();
    return text;
}

}  // namespace gw::digits
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
