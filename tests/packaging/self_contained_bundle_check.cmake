# SPDX-License-Identifier: GPL-3.0-or-later
# The check that a deployed bundle loads nothing from outside (packaging/macos/
# self_contained_bundle.cmake), on bundles made up here with an otool that answers from a file
# beside each binary, as Apple's would for a bundle that macdeployqt did or did not finish.
# -DCHECK=self_contained_bundle.cmake -DWORK=a folder of its own
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin")
file(WRITE "${WORK}/bin/otool" [=[#!/bin/sh
# -L: what the binary loads; -D: its own name. Apple's answer for a file that is no binary.
answer="$2.$(echo "$1" | tr -d -)"
if [ -f "$2.L" ]; then cat "$answer" 2>/dev/null || echo "$2:"; else echo "$2: is not an object file"; fi
]=])
file(CHMOD "${WORK}/bin/otool" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# A bundle whose window loads QtCore through the rpath, and whose plugin loads QtGui through
# @executable_path and names itself; then what differs in each case.
function(make_bundle name extra_library)
  set(contents "${WORK}/${name}/namemender.app/Contents")
  set(core "${contents}/Frameworks/QtCore.framework/Versions/A/QtCore")
  set(gui "${contents}/Frameworks/QtGui.framework/Versions/A/QtGui")
  set(plugin "${contents}/PlugIns/platforms/libqcocoa.dylib")
  foreach(binary "${contents}/MacOS/namemender" "${core}" "${gui}" "${plugin}")
    file(WRITE "${binary}" "binary")
  endforeach()
  file(WRITE "${contents}/MacOS/namemender.L" "${contents}/MacOS/namemender:
\t@rpath/QtCore.framework/Versions/A/QtCore (compatibility version 6.0.0, current version 6.9.0)
\t/usr/lib/libc++.1.dylib (compatibility version 1.0.0, current version 1800.101.0)
\t/System/Library/Frameworks/AppKit.framework/Versions/C/AppKit (compatibility version 45.0.0)
${extra_library}")
  file(WRITE "${core}.L" "${core}:\n\t@rpath/QtCore.framework/Versions/A/QtCore (compatibility version 6.0.0)\n")
  file(WRITE "${core}.D" "${core}:\n@rpath/QtCore.framework/Versions/A/QtCore\n")
  file(WRITE "${gui}.L" "${gui}:\n\t@rpath/QtCore.framework/Versions/A/QtCore (compatibility version 6.0.0)\n")
  file(WRITE "${plugin}.L" "${plugin}:
\tlibqcocoa.dylib (compatibility version 0.0.0, current version 0.0.0)
\t@executable_path/../Frameworks/QtGui.framework/Versions/A/QtGui (compatibility version 6.0.0)
")
  file(WRITE "${plugin}.D" "${plugin}:\nlibqcocoa.dylib\n")
  file(WRITE "${contents}/Resources/qt.conf" "[Paths]\nPlugins = PlugIns\n")
endfunction()

function(expect name should_pass)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK}/bin:$ENV{PATH}"
            ${CMAKE_COMMAND} -DCHECK=${CHECK} -DBUNDLE=${WORK}/${name}/namemender.app
            "-P" "${WORK}/run.cmake"
    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(should_pass AND NOT result EQUAL 0)
    message(FATAL_ERROR "${name}: refused a bundle that holds what it loads:\n${errors}")
  elseif(NOT should_pass AND result EQUAL 0)
    message(FATAL_ERROR "${name}: passed a bundle that loads from outside")
  elseif(NOT should_pass AND NOT errors MATCHES "MacOS/namemender loads ")
    message(FATAL_ERROR "${name}: the failure does not name the binary:\n${errors}")
  endif()
endfunction()
file(WRITE "${WORK}/run.cmake" "include(\"\${CHECK}\")\nnm_check_bundle_is_self_contained(\"\${BUNDLE}\")\n")

make_bundle(deployed "")
expect(deployed TRUE)
# What macdeployqt leaves where it did not find a library of Homebrew's many Qt formulae.
make_bundle(homebrew_left
  "\t/opt/homebrew/opt/qtbase/lib/QtNetwork.framework/Versions/A/QtNetwork (compatibility version 6.0.0)\n")
expect(homebrew_left FALSE)
# Through the rpath to a framework that was never copied in.
make_bundle(missing_framework
  "\t@rpath/QtDBus.framework/Versions/A/QtDBus (compatibility version 6.0.0)\n")
expect(missing_framework FALSE)
# Out of the bundle through "..".
make_bundle(climbs_out
  "\t@executable_path/../../../libfoo.dylib (compatibility version 1.0.0)\n")
file(WRITE "${WORK}/climbs_out/libfoo.dylib" "binary")
expect(climbs_out FALSE)
message(STATUS "The bundle check passes what a finished deployment leaves and fails the rest")
