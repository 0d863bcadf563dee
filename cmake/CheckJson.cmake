# cmake -DFILE=... -P CheckJson.cmake fails unless the file is well-formed JSON.
file(READ "${FILE}" content)
string(JSON type ERROR_VARIABLE problem TYPE "${content}")
if(problem)
  message(FATAL_ERROR "${FILE}: ${problem}")
endif()
