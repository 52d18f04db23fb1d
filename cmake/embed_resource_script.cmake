file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE ${OUTPUT}
"#include \"framework/resources.h\"\n\nnamespace {\nconst char data[] = {${bytes} '\\0'};\nconst fw::ResourceRegistration registration(\"${NAME}\", {data, ${size}});\n}\n")
