# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the repair table's generator on damaged copies of the mapping files: each must fail the
# build with a message that names what is wrong, and the intact files must pass.
#   cmake -DCODEPAGES=engine/codepages -DWORK=<scratch folder> -P <this>

set(generator ${CODEPAGES}/generate_repair_table.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${CODEPAGES}/ROMAN.TXT roman)
file(READ ${CODEPAGES}/CP1252.TXT cp1252)

# Writes <name> as the file's text with the line of one byte replaced (or removed).
function(damaged name text byte replacement)
  string(REGEX REPLACE "\n0x${byte}[^\n]*\n" "\n${replacement}" text "${text}")
  file(WRITE ${WORK}/${name} "${text}")
endfunction()

damaged(roman-without-F0.TXT "${roman}" F0 "")
damaged(roman-twice-80.TXT "${roman}" 81 "0x80\t0x00C4\t# LATIN CAPITAL LETTER A WITH DIAERESIS\n")
damaged(cp1252-without-E6.TXT "${cp1252}" E6 "")
damaged(cp1252-defines-81.TXT "${cp1252}" 81 "0x81\t0x00C5\t#LATIN CAPITAL LETTER A WITH RING ABOVE\n")
damaged(cp1252-control-at-80.TXT "${cp1252}" 80 "0x80\t0x0080\t#CONTROL\n")

# case: Mac OS Roman file, Windows-1252 file, what the message must say
set(cases
  "ROMAN.TXT|missing.TXT|Windows-1252 mapping file is missing"
  "roman-without-F0.TXT|CP1252.TXT|missing: Mac OS Roman 0xF0"
  "roman-twice-80.TXT|CP1252.TXT|byte 0x80 is mapped twice"
  "ROMAN.TXT|cp1252-without-E6.TXT|missing: Windows-1252 0xE6"
  "ROMAN.TXT|cp1252-defines-81.TXT|0x81, which Windows-1252 leaves undefined"
  "ROMAN.TXT|cp1252-control-at-80.TXT|byte 0x80 maps to U\\+0080"
)
file(COPY ${CODEPAGES}/ROMAN.TXT ${CODEPAGES}/CP1252.TXT DESTINATION ${WORK})

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 mac)
  list(GET case 1 windows)
  list(GET case 2 expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DMAC_ROMAN=${WORK}/${mac} -DWINDOWS_1252=${WORK}/${windows}
            -DOUTPUT=${WORK}/out.h -P ${generator}
    RESULT_VARIABLE result ERROR_VARIABLE error)
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  if(result EQUAL 0)
    message(FATAL_ERROR "${mac} and ${windows} were accepted")
  endif()
  if(NOT error MATCHES "${expected}")
    message(FATAL_ERROR "${mac} and ${windows}: expected \"${expected}\", got: ${error}")
  endif()
  if(EXISTS ${WORK}/out.h)
    message(FATAL_ERROR "${mac} and ${windows} left a header behind")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -DMAC_ROMAN=${WORK}/ROMAN.TXT -DWINDOWS_1252=${WORK}/CP1252.TXT
          -DOUTPUT=${WORK}/out.h -P ${generator}
  RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/out.h)
  message(FATAL_ERROR "the intact mapping files were refused: ${error}")
endif()
