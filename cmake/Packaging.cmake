# SPDX-License-Identifier: GPL-3.0-or-later
# Packages made by CPack from the install rules: `cpack -G DEB` on Debian and Ubuntu,
# `cpack -G DragNDrop` on macOS (the bundle with Qt inside, signed ad hoc; see packaging/).
# scripts/make-packages.sh builds them as they are published.
set(CPACK_PACKAGE_NAME namemender)
set(CPACK_PACKAGE_VENDOR "The NameMender developers")
set(CPACK_PACKAGE_CONTACT "The NameMender developers <developers@namemender.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://namemender.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "repair garbled file names in Lessonbay exports")
# Debian shows the description as it is: lines of at most 79 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "Course folders exported from the learning platform Lessonbay arrive with every
accented letter of their file names garbled. NameMender scans such a folder,
lists every item whose name it would repair, warns when the names look
repaired already, renames the items chosen without ever replacing an existing
file, and removes the empty folders named images that the export leaves
behind. The package holds the window (namemender) and the command-line tool
(namemender-cli).")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-.*/")

set(CPACK_DEBIAN_PACKAGE_NAME namemender)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libarchive is loaded only when a zip is unpacked (engine/archive_library.h), so dpkg-shlibdeps
# does not see it: the package that holds it here is named as a dependency, at the version the
# build asks for.
if(NOT APPLE)
  set(archive_package libarchive13)
  find_program(DPKG_QUERY dpkg-query)
  if(DPKG_QUERY)
    get_filename_component(archive_file "${LibArchive_LIBRARY}" REALPATH)
    execute_process(COMMAND ${DPKG_QUERY} -S "${archive_file}" OUTPUT_VARIABLE archive_owner
                    RESULT_VARIABLE archive_owner_status ERROR_QUIET)
    if(archive_owner_status EQUAL 0 AND archive_owner MATCHES "^([^:, ]+)")
      set(archive_package "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${archive_package} (>= ${NM_LIBARCHIVE_MINIMUM_VERSION})")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DMG_VOLUME_NAME "NameMender")
set(CPACK_DMG_FORMAT UDZO)
if(APPLE)
  # The architectures the bundle holds, in the name of the disk image.
  set(archs "${CMAKE_OSX_ARCHITECTURES}")
  if(NOT archs)
    set(archs "${CMAKE_HOST_SYSTEM_PROCESSOR}")
  endif()
  if("arm64" IN_LIST archs AND "x86_64" IN_LIST archs)
    set(arch_label universal)
  else()
    string(REPLACE ";" "-" arch_label "${archs}")
  endif()
  set(CPACK_PACKAGE_FILE_NAME "NameMender-${PROJECT_VERSION}-macos-${arch_label}")
  set(CPACK_GENERATOR DragNDrop)
else()
  set(CPACK_GENERATOR DEB)
endif()

include(CPack)
