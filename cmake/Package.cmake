# What `cmake --install` puts under the prefix for applications: the three libraries
# (installed by wux_deliverable), their public headers with the records header under
# include/zenq, and a package configuration: find_package(ZenqApi) gives one imported
# target per library, ZenqApi::ZENQtraderapiVQ, ZenqApi::ZENQmduserapiVQ and
# ZenqApi::morixmduserapiVQ.
include(CMakePackageConfigHelpers)

install(FILES ${CMAKE_SOURCE_DIR}/source/ftdfield/ZenqFtdcUserApiStruct.h DESTINATION ${WUX_INSTALL_INCLUDEDIR})
install(EXPORT ZenqApiTargets NAMESPACE ZenqApi:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZenqApi)
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/ZenqApiConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/ZenqApiConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZenqApi)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZenqApiConfigVersion.cmake
                                 VERSION 1.12 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ZenqApiConfig.cmake ${CMAKE_BINARY_DIR}/ZenqApiConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZenqApi)
