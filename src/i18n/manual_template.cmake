# The manual page's paragraphs as a template, taken from the Polish page by po4a. Its date, version
# and name stay as they are in every language, so that a release leaves no translation out of date.
#   cmake -DPO4A_UPDATEPO=... -DMSGGREP=... -DSOURCE_DIR=... -DPAGE=res/kuflomat.pl.6 -DOUT=manual.pot
#         -P manual_template.cmake
file(REMOVE ${OUT}.all)
# Run from the source tree, so that the template names the page by its place in the project.
execute_process(COMMAND ${PO4A_UPDATEPO} -f man -M UTF-8 -m ${PAGE} -p ${OUT}.all
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# po4a-updatepo says on every run that po4a(1) is the newer way; that program writes the catalogues
# themselves, which here are shared with the program's texts.
string(REGEX REPLACE "[^\n]*is deprecated[^\n]*\n?" "" errors "${errors}")
if(NOT status EQUAL 0 OR errors)
  message(FATAL_ERROR "po4a-updatepo on ${PAGE}: ${errors}")
endif()
execute_process(COMMAND ${MSGGREP} --invert-match --msgid --extended-regexp
                        -e "^(KUFLOMAT|[0-9]+-[0-9]+-[0-9]+|Kuflomat [0-9.]+)$" --no-wrap -o ${OUT} ${OUT}.all
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "msggrep on the manual page's template failed")
endif()
file(REMOVE ${OUT}.all)
