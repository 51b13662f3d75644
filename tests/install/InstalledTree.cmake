# Installs the build tree BUILD_DIR under WORK_DIR/prefix, builds the application of
# SOURCE_DIR/tests/install/app against it and runs it.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DWORK_DIR=... -P InstalledTree.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/flow)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/app -B ${WORK_DIR}/app -G Ninja
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/app)
run(${WORK_DIR}/app/installed_app ${WORK_DIR}/flow/)
if(NOT output MATCHES "version Win Vimbo_Allsegment_V1\\.12\\.r1_[0-9]+\\.[0-9:]+ 1\\.12\n")
  message(FATAL_ERROR "unexpected output:\n${output}")
endif()
if(NOT output MATCHES "released\n")
  message(FATAL_ERROR "the object was not released:\n${output}")
endif()
message(STATUS "${output}")
