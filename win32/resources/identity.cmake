# Who makes the Windows program, as its version resource and its installer name them; read by
# both so the two never disagree. The same holder as desktop/copyright names.
set(VELMURAN_PUBLISHER "Velmuran developers")
set(VELMURAN_COPYRIGHT "Copyright (C) 2026 Velmuran developers. Freeware, without any warranty.")
# Windows versions have four parts; major.minor.0.patch keeps 1.0.4 readable as 1.0.0.4.
set(VELMURAN_FILE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.${PROJECT_VERSION_PATCH}")
