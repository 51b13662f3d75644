# Installs the build tree BUILD_DIR under WORK_DIR/prefix, builds the market-data
# application of SOURCE_DIR/tests/install/mdapp against it and runs it.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DWORK_DIR=... -P MarketDataInstalledTree.cmake
include(${CMAKE_CURRENT_LIST_DIR}/InstallAndBuild.cmake)
install_and_build(mdapp)
run(${WORK_DIR}/app/installed_mdapp ${WORK_DIR}/flow/)
foreach(line "md version Win Vimbo_Allsegment_V1.12.r1 1.12\n" "md released\n" "morix released\n")
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line '${line}' in:\n${output}")
  endif()
endforeach()
message(STATUS "${output}")
