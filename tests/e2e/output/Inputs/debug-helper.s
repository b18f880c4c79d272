proc Helper()
end
