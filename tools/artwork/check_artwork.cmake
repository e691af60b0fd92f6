# Regenerates the pictures into WORK_DIR and fails unless they equal the committed ones in
# COMMITTED_DIR byte for byte.
#   cmake -DPYTHON=python3 -DGENERATOR=make_artwork.py -DCOMMITTED_DIR=src/resources -DWORK_DIR=dir -P check_artwork.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${PYTHON} ${GENERATOR} ${WORK_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
foreach(name quorvin.bmp quorvin.ico)
  file(SHA256 ${WORK_DIR}/${name} generated)
  file(SHA256 ${COMMITTED_DIR}/${name} committed)
  if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "${name} differs from what ${GENERATOR} draws: run it again and commit the result.")
  endif()
endforeach()
