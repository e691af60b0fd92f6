# Stands in for the distribution disk's copy: the installer neither waits for it nor reads its result.
exit 0
