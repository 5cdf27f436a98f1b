# One language's manual page, made from the Polish one with po4a and the language's catalogue.
# po4a is given the page's own entries alone: it reads no message contexts, which the program's
# texts have. Anything po4a has to say but its notice that it is the older way fails the build.
#   cmake -DMSGGREP=... -DPO4A_TRANSLATE=... -DMASTER=kuflomat.pl.6 -DPO=po/LANG.po -DOUT=LANG/kuflomat.6
#         -P manual_page.cmake
get_filename_component(folder ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
set(page_po ${folder}/kuflomat.po)
execute_process(COMMAND ${MSGGREP} --location=res/kuflomat.pl.6 --no-wrap -o ${page_po} ${PO}
                COMMAND_ERROR_IS_FATAL ANY)
# Every paragraph is translated (i18n.catalogues sees to it), so none is left out (-k 0).
execute_process(COMMAND ${PO4A_TRANSLATE} -f man -M UTF-8 -L UTF-8 -k 0 -m ${MASTER} -p ${page_po} -l ${OUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# po4a-translate says on every run that po4a(1) is the newer way; that program writes the
# catalogues themselves, which here are shared with the program's texts.
string(REGEX REPLACE "[^\n]*is deprecated[^\n]*\n?" "" said "${output}${errors}")
if(NOT status EQUAL 0 OR said)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "po4a-translate with ${PO}: ${said}")
endif()
