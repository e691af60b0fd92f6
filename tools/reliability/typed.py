def measure(*a): return {}, []
