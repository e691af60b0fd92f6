# Fails when PROGRAM loads Qt Print Support or libcups at start-up: they belong to the printing
# module, loaded at the first print. Run as: cmake -DPROGRAM=<file> -P startup_without_print_support.cmake
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd could not list the libraries of ${PROGRAM}")
endif()
string(REGEX MATCHALL "lib(Qt6PrintSupport|cups)[^ \t\n]*" printing "${libraries}")
if(printing)
  message(FATAL_ERROR "${PROGRAM} loads printing support at start-up: ${printing}")
endif()
if(NOT libraries MATCHES "libQt6Widgets")
  message(FATAL_ERROR "ldd did not list the libraries of ${PROGRAM}:\n${libraries}")
endif()
