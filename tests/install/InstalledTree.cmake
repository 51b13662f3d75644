# Installs the build tree BUILD_DIR under WORK_DIR/prefix, builds the application of
# SOURCE_DIR/tests/install/app against it and runs it.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DWORK_DIR=... -P InstalledTree.cmake
include(${CMAKE_CURRENT_LIST_DIR}/InstallAndBuild.cmake)
install_and_build(app)
run(${WORK_DIR}/app/installed_app ${WORK_DIR}/flow/)
if(NOT output MATCHES "version Win Vimbo_Allsegment_V1\\.12\\.r1_[0-9]+\\.[0-9:]+ 1\\.12\n")
  message(FATAL_ERROR "unexpected output:\n${output}")
endif()
if(NOT output MATCHES "released\n")
  message(FATAL_ERROR "the object was not released:\n${output}")
endif()
message(STATUS "${output}")
