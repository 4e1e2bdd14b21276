# Compresses IN into OUT as Debian wants documentation compressed: the best ratio, and no name
# or time stamp in the header, so that the same text always gives the same bytes.
execute_process(COMMAND gzip -9n -c ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE failed)
if(failed)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "gzip ${IN}: ${failed}")
endif()
