# Turns the help document, written in UTF-8, into the Shift-JIS page the game carries, with
# its charset declaration saying so. A character that Shift-JIS cannot hold fails the build:
# a page that silently lost a character would read wrong to the player.
#
#   cmake -DINPUT=<utf-8 page> -DOUTPUT=<shift-jis page> -DICONV=<iconv> -P ToShiftJis.cmake

foreach(var INPUT OUTPUT ICONV)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "ToShiftJis: ${var} is not set")
    endif()
endforeach()

file(READ "${INPUT}" page)
set(utf8_declaration "<meta charset=\"UTF-8\">")
string(FIND "${page}" "${utf8_declaration}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "ToShiftJis: ${INPUT} has no ${utf8_declaration} to rewrite")
endif()
string(REPLACE "${utf8_declaration}" "<meta charset=\"Shift_JIS\">" page "${page}")

set(rewritten "${OUTPUT}.utf8")
file(WRITE "${rewritten}" "${page}")
execute_process(
    COMMAND "${ICONV}" -f UTF-8 -t SHIFT_JIS "${rewritten}"
    OUTPUT_FILE "${OUTPUT}.part"
    ERROR_VARIABLE iconv_error
    RESULT_VARIABLE iconv_result)
file(REMOVE "${rewritten}")
if(NOT iconv_result EQUAL 0)
    file(REMOVE "${OUTPUT}.part")
    message(FATAL_ERROR "ToShiftJis: ${INPUT} does not convert to Shift-JIS: ${iconv_error}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
