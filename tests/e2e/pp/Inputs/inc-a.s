#message 'in a'
