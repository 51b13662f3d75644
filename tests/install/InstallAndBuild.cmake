# Shared by the installed-tree scripts: installs the build tree BUILD_DIR under
# WORK_DIR/prefix and builds the application folder SOURCE_DIR/tests/install/<app> against
# it in WORK_DIR/app, starting from an empty WORK_DIR with a flow folder WORK_DIR/flow.

# Runs a command; stops the script when it fails, else leaves its standard output in
# `output` of the caller.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

function(install_and_build app)
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR}/flow)
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/${app} -B ${WORK_DIR}/app -G Ninja
      -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_BUILD_TYPE=Release)
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/app)
endfunction()
