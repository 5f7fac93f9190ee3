# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT, a source file whose builtInModel() is the text of IN (empty when IN is
# missing, as before the first training).
set(text "")
if(EXISTS "${IN}")
  file(READ "${IN}" text)
endif()
file(WRITE "${OUT}.new" "// Made from data/digits/model.yml at build time.\n#include \"picture/digits.h\"\n\nnamespace gw::digits {\n\nstd::string_view builtInModel() {\n    static constexpr char kText[] = R\"gwmodel(${text})gwmodel\";\n    return {kText, sizeof kText - 1};\n}\n\n}  // namespace gw::digits\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
