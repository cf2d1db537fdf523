# cmake -DWIXL=... -DMSIBUILD=... -DMSIINFO=... -DFAKETIME=... -DWXS=stage/velmuran.wxs
#       -DPROGRAM=... -DICON=... -DVERSION=... -DNAMESPACE=<uuid> -DOUTPUT=... -P make_msi.cmake
# The installer from the staged .wxs, the same bytes for the same program and date: wixl puts the
# time it runs into the summary and the files' times into the cabinet, and makes up a random
# package code. Here the times are the build date (SOURCE_DATE_EPOCH, else now) and the package
# code is derived from the version and the content, so that a changed file is a new package.
get_filename_component(stage ${WXS} DIRECTORY)
file(COPY_FILE ${PROGRAM} ${stage}/velmuran.exe)
file(COPY_FILE ${ICON} ${stage}/velmuran.ico)
string(TIMESTAMP epoch "%s" UTC)
string(TIMESTAMP build_date "%Y-%m-%d %H:%M:%S" UTC)
execute_process(COMMAND touch -d @${epoch} ${stage}/velmuran.exe ${stage}/velmuran.ico COMMAND_ERROR_IS_FATAL ANY)

set(content "package ${VERSION}")
foreach(file ${WXS} ${stage}/velmuran.exe ${stage}/velmuran.ico)
    file(SHA256 ${file} sum)
    string(APPEND content " ${sum}")
endforeach()
string(UUID package_code NAMESPACE ${NAMESPACE} NAME "${content}" TYPE SHA1 UPPER)

# The cabinet's file times are local times: UTC everywhere. faketime -f without "@" stops the
# clock at the build date.
set(at_build_date ${CMAKE_COMMAND} -E env TZ=UTC ${FAKETIME} -f "${build_date}")
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${at_build_date} ${WIXL} --arch x64 --output ${OUTPUT} ${WXS} COMMAND_ERROR_IS_FATAL ANY)

# msibuild -s rewrites the summary's subject, author, template and package code together: the
# first three as wixl wrote them.
execute_process(COMMAND ${MSIINFO} suminfo ${OUTPUT} OUTPUT_VARIABLE summary COMMAND_ERROR_IS_FATAL ANY)
foreach(field Subject Author Template)
    if(NOT summary MATCHES "(^|\n)${field}: ([^\n]*)")
        message(FATAL_ERROR "No ${field} in the summary of ${OUTPUT}:\n${summary}")
    endif()
    set(${field} "${CMAKE_MATCH_2}")
endforeach()
execute_process(COMMAND ${at_build_date} ${MSIBUILD} ${OUTPUT} -s "${Subject}" "${Author}" "${Template}" "{${package_code}}"
    COMMAND_ERROR_IS_FATAL ANY)
# The template ("x64;1031") is a list to CMake, easily split into two arguments: read it all back.
execute_process(COMMAND ${MSIINFO} suminfo ${OUTPUT} OUTPUT_VARIABLE rewritten COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "(Revision number \\(UUID\\): )[^\n]*" "\\1{${package_code}}" expected "${summary}")
if(NOT rewritten STREQUAL expected)
    message(FATAL_ERROR "The summary of ${OUTPUT} is not wixl's with the package code {${package_code}}:\n"
        "${rewritten}\nexpected:\n${expected}")
endif()
