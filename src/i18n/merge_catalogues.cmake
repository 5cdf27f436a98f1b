# Brings each catalogue up to the template: new texts come in untranslated, gone ones are kept
# as obsolete for the translator to see.
foreach(po ${PO_FILES})
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-wrap ${po} ${POT} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
